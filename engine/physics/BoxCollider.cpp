/*
 * Supplies the Collider base with a Bullet box. The setters store their value and call
 * shapeChanged(), which marks the cached shape stale.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  shapeChanged();
}

void BoxCollider::setCenter(const glm::vec3& local) {
  center_ = local;
  shapeChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::makeShape(const glm::vec3& scale) const {
  // The floor keeps a flat box from having a zero half extent. Size (2, 1, 1) at scale 1 gives
  // half (1, 0.5, 0.5) and volume 2.
  const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(kMinShapeScale * 0.5f));
  auto out = std::make_unique<ColliderShape>();
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // The margin sits inside the box; a small box needs a smaller one.
  box->setMargin(std::min(box->getMargin(), 0.25f * std::min({half.x, half.y, half.z})));
  out->shape = std::move(box);
  out->volume = 8 * half.x * half.y * half.z;
  out->innerRadius = std::min({half.x, half.y, half.z});
  return out;
}

}  // namespace engine
