#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Collider;
class PhysicsWorld;

/// A body moved by the physics world. Its shape is made of the enabled box and sphere colliders
/// on the same object (sized by the object's world scale); with none it still moves but touches
/// nothing. Dynamic bodies write their pose to the object's transform after each step, and a
/// transform moved by code teleports the body; kinematic bodies follow their transform and push
/// dynamic ones. Units: kilograms, metres, seconds, radians.
class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  /// Default cap on the angular speed, in radians per second.
  static constexpr float kDefaultMaxAngularVelocity = 7;

  Rigidbody();
  /// Copies the settings, not the motion.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  /// Mass in kilograms; values below 1e-4 are raised to it (logged).
  float mass() const { return mass_; }
  void setMass(float kilograms);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  /// Linear drag per second: each fixed step of dt seconds scales the velocity by 1 / (1 + drag·dt).
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  /// Angular drag per second, applied to the angular velocity the same way as drag.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  /// A kinematic body is moved only by its transform and is not pushed by anything. Turning it
  /// dynamic again starts it at rest.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);

  /// World velocity in m/s.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& metresPerSecond);
  /// World angular velocity in rad/s (axis times speed), capped at maxAngularVelocity.
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& radiansPerSecond);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  /// Adds an impulse (N·s, world) at the centre of mass: the velocity changes by impulse / mass
  /// at once. Ignored on kinematic bodies.
  void applyImpulse(const glm::vec3& impulse);
  /// Adds a torque impulse (N·m·s, world): the angular velocity changes by the inverse inertia
  /// times it at once. Ignored on kinematic bodies.
  void applyTorqueImpulse(const glm::vec3& torqueImpulse);

  /// Centre of mass in the object's local space (scaled with it). Automatic by default: the
  /// volume-weighted centre of the colliders.
  glm::vec3 centerOfMass() const;
  /// Fixes the centre of mass at a local point until resetCenterOfMass.
  void setCenterOfMass(const glm::vec3& local);
  /// Back to the automatic centre of mass.
  void resetCenterOfMass();
  /// The centre of mass in world space.
  glm::vec3 worldCenterOfMass() const;

  /// True once the body has rested long enough for the simulation to stop moving it; any
  /// velocity, impulse or teleport wakes it.
  bool isSleeping() const;
  void wakeUp();

  /// Puts the body on its transform's pose at once as a jump: a kinematic body derives no motion
  /// from the move (bodies it pushes or is jointed to are not flung), a dynamic one keeps its
  /// velocities. Without it, a kinematic body's move by code counts as motion over one step.
  void teleport();

  /// The Bullet body and its bookkeeping, private to the physics module.
  struct State;
  State& state() const { return *state_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  /// Rebuilds the shape from the object's colliders (when they change).
  void rebuildShape();
  /// Pushes a transform moved by code to the body (before each step and query).
  void pullTransform();
  /// Per-step settings that depend on the step length.
  void prepareStep(float dt);
  /// Caps the angular speed and writes the simulated pose to the transform (after each step).
  void finishStep();
  void gatherColliders();
  /// Gives the body its compound, or its one collider's shape; `previousKind` is the Bullet shape type it
  /// had.
  void useShape(int previousKind);
  void applySurface();
  void applyMassProperties();
  /// Principal moments of inertia about the centre of mass (kg·m²), from the colliders.
  glm::vec3 inertia() const;
  void placeBody(const glm::vec3& position, const glm::quat& rotation);
  PhysicsWorld* physics() const;

  std::unique_ptr<State> state_;
  float mass_ = 1;
  bool useGravity_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool kinematic_ = false;
  float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
  bool customCenterOfMass_ = false;
  glm::vec3 centerOfMass_{0};
};

}  // namespace engine
