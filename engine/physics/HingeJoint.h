#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Angle limits of a hinge, in degrees, and how the limit acts.
struct JointLimits {
  float min = 0;
  float max = 0;
  /// Share of the range near each end over which the limit starts to push (0..1).
  float softness = 0.9f;
  /// How hard a limit overshoot is corrected each step (0..1).
  float bias = 0.3f;
  /// How much of the limit impulse is applied (0..1; lower is softer).
  float relaxation = 1.0f;
};

/// Ties the Rigidbody on the same object to another body (or to the world when none is set) so
/// that they only turn about one axis through one anchor point. The joint takes the bodies' poses
/// when it is first simulated as its rest pose (angle 0); changing the anchor, axis or connected
/// body takes the poses anew. Limits can change at any time without disturbing the rest.
class HingeJoint : public Component {
  ENGINE_COMPONENT(HingeJoint)

 public:
  HingeJoint();
  /// Copies the settings; the copy makes its own constraint.
  HingeJoint(const HingeJoint& other);
  ~HingeJoint() override;

  /// The other body (nullptr: the world).
  Rigidbody* connectedBody() const { return connected_.get(); }
  void setConnectedBody(Rigidbody* body);
  /// The anchor in this object's local space.
  glm::vec3 anchor() const { return anchor_; }
  void setAnchor(const glm::vec3& local);
  /// The hinge axis in this object's local space (normalised; zero becomes +x).
  glm::vec3 axis() const { return axis_; }
  void setAxis(const glm::vec3& local);

  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  const JointLimits& limits() const { return limits_; }
  /// Replaces the limits (min above max is swapped, logged).
  void setLimits(const JointLimits& limits);
  /// Changes only the angle range, keeping the other limit settings.
  void setLimitRange(float minDegrees, float maxDegrees);

  /// The current angle in degrees: this body's turn about the axis relative to the connected body
  /// since the rest pose, positive by the same rule as Transform rotations. 0 while not simulated.
  float angle() const;

  void remapRefs(const CloneMap& map) override;

  /// The Bullet constraint, private to the physics module.
  struct State;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  /// Makes the constraint once both bodies are simulated (before each step).
  void ensureConstraint();
  /// Drops the constraint (before one of its bodies leaves the simulation).
  void releaseConstraint();
  /// Whether the constraint ties this body.
  bool uses(const Rigidbody& body) const;
  void applyLimits();
  PhysicsWorld* physics() const;

  std::unique_ptr<State> state_;
  Ref<Rigidbody> connected_;
  bool connectedSet_ = false;  // a body was given: the joint waits for it rather than holding to the world
  glm::vec3 anchor_{0};
  glm::vec3 axis_{1, 0, 0};
  bool useLimits_ = false;
  JointLimits limits_;
};

}  // namespace engine
