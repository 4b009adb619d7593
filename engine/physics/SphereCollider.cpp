/*
 * Builds the Bullet sphere for a local radius and centre; both setters report the change through
 * shapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = std::fabs(radius);
  shapeChanged();
}

void SphereCollider::setCenter(const glm::vec3& local) {
  center_ = local;
  shapeChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::makeShape(const glm::vec3& scale) const {
  // The largest axis decides: radius 0.5 at scale (1, 2, 3) gives r = 1.5. A zero radius gets the
  // floor.
  const float r = std::max(radius_ * std::max({scale.x, scale.y, scale.z}), kMinShapeScale * 0.5f);
  auto out = std::make_unique<ColliderShape>();
  out->shape = std::make_unique<btSphereShape>(r);
  out->volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
  out->innerRadius = r;
  return out;
}

}  // namespace engine
