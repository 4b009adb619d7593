#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box collider: a box of `size` (local units, default 1 × 1 × 1) centred at `center`.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  glm::vec3 size() const { return size_; }
  /// Negative components are taken as their magnitude.
  void setSize(const glm::vec3& size);
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& local);

 private:
  glm::vec3 localCenter() const override { return center_; }
  std::unique_ptr<ColliderShape> makeShape(const glm::vec3& scale) const override;

  glm::vec3 size_{1};
  glm::vec3 center_{0};
};

}  // namespace engine
