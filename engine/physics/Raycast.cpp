/*
 * Builds world-space rays from directions or screen points, and holds the layer test and hit
 * accessors that ray queries use.
 */
#include "engine/physics/Raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace engine {

Ray::Ray(const glm::vec3& o, const glm::vec3& d) : origin(o) {
  // The threshold also catches directions too short to divide by reliably.
  const float len = glm::length(d);
  direction = len > 1e-12f ? d / len : glm::vec3(0, 0, 1);
}

Ray screenPointToRay(const Transform& camera, float fieldOfView, const glm::vec2& point,
                     const glm::vec2& screenSize) {
  // At least one pixel each way, so a minimised window cannot divide by zero.
  const float w = std::max(screenSize.x, 1.0f);
  const float h = std::max(screenSize.y, 1.0f);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = point.x / w * 2 - 1;
  const float ndcY = point.y / h * 2 - 1;
  // At 90 degrees on an 800 by 600 screen, the centre gives (0, 0, 1) and the top right corner
  // (1.33, 1, 1); the Ray constructor normalises it.
  const glm::vec3 local(ndcX * tanHalf * (w / h), ndcY * tanHalf, 1);
  return Ray(camera.position(), camera.rotation() * local);
}

Ray screenPointToRay(const Camera& camera, const glm::vec2& point, const glm::vec2& screenSize) {
  return camera.viewportPointToRay(
      {point.x / std::max(screenSize.x, 1.0f), point.y / std::max(screenSize.y, 1.0f)});
}

LayerMask LayerMask::only(std::initializer_list<std::string> layers) {
  return only(std::vector<std::string>(layers));
}

LayerMask LayerMask::only(std::vector<std::string> layers) {
  LayerMask mask;
  mask.layers_ = std::move(layers);
  // Without this an empty list would match every layer instead of none.
  mask.all_ = false;
  return mask;
}

bool LayerMask::contains(const std::string& layer) const {
  return all_ || std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

// Needs a real hit: the collider is dereferenced unchecked.
GameObject& RaycastHit::gameObject() const {
  return collider->gameObject();
}

const std::string& RaycastHit::name() const {
  return collider->gameObject().name();
}

}  // namespace engine
