#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/Raycast.h"

namespace engine {

/// The world's rigid-body simulation (Bullet). It advances one step of the world's fixed delta
/// time after the components' fixed steps (WorldModule::fixedStep), so the same inputs give the
/// same results: there is no wall-clock time and nothing random inside.
///
/// Each step: transforms moved by code are pushed to the bodies and colliders (kinematic bodies
/// and static colliders follow their objects), the simulation advances, dynamic bodies write
/// their pose back to their transforms (world space), then contact-enter callbacks run.
/// Created on first use by a physics component (World::module<PhysicsWorld>()).
class PhysicsWorld : public WorldModule {
 public:
  /// Rays without a given length stop this far (world units).
  static constexpr float kDefaultRayLength = 100000;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  /// Gravity acceleration in m/s² (default (0, -9.81, 0)).
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  /// One simulation step of dt seconds (the world calls it after each fixed step).
  void fixedStep(World& world, float dt) override;
  /// Pushes transforms moved since the last step to the simulation now (queries do it themselves).
  void syncTransforms();

  /// The nearest hit along the ray within maxDistance, on enabled colliders of active objects
  /// whose layer is in the mask.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kDefaultRayLength,
                                    const LayerMask& layers = LayerMask::everything());
  /// Every collider the ray meets, nearest first, one hit each.
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kDefaultRayLength,
                                     const LayerMask& layers = LayerMask::everything());

  /// Bullet objects and bookkeeping, private to the physics module.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  void deliverContacts();

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
