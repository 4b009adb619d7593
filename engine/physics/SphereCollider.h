#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere collider of `radius` (local units, default 0.5) centred at `center`; a non-uniform
/// scale uses its largest axis.
class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  float radius() const { return radius_; }
  /// Negative radii are taken as their magnitude.
  void setRadius(float radius);
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& local);

 private:
  glm::vec3 localCenter() const override { return center_; }
  std::unique_ptr<ColliderShape> makeShape(const glm::vec3& scale) const override;

  float radius_ = 0.5f;
  glm::vec3 center_{0};
};

}  // namespace engine
