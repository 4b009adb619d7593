/*
 * Holds the settings of a hinge and builds the Bullet constraint from them only when the bodies it
 * needs are in the world. Changing the connected body, anchor or axis discards the constraint, and
 * ensureConstraint() makes a new one from the current pose; changing limits updates the live
 * constraint in place. The constraint refers directly to its Bullet bodies, so it has to be
 * released before either is destroyed, and uses() tells whether a given body is involved.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {

HingeJoint::HingeJoint() : state_(std::make_unique<State>()) {}

HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other),
      state_(std::make_unique<State>()),
      connected_(other.connected_),
      connectedSet_(other.connectedSet_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      useLimits_(other.useLimits_),
      limits_(other.limits_) {}

HingeJoint::~HingeJoint() = default;

PhysicsWorld* HingeJoint::physics() const {
  return gameObject().world().findModule<PhysicsWorld>();
}

void HingeJoint::setConnectedBody(Rigidbody* body) {
  connected_ = body;
  // Remembers that a body was asked for. If its reference later turns null, ensureConstraint()
  // waits instead of pinning the joint to the world.
  connectedSet_ = body != nullptr;
  releaseConstraint();
}

void HingeJoint::setAnchor(const glm::vec3& local) {
  anchor_ = local;
  releaseConstraint();
}

void HingeJoint::setAxis(const glm::vec3& local) {
  const float len = glm::length(local);
  // (0, 0, 2) becomes (0, 0, 1); a vector too short to have a direction falls back to the x axis.
  axis_ = len > 1e-6f ? local / len : glm::vec3(1, 0, 0);
  releaseConstraint();
}

void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  applyLimits();
}

void HingeJoint::setLimits(const JointLimits& limits) {
  limits_ = limits;
  // Bullet reads a low limit above the high one as no limit, so 30 to -30 would free the hinge;
  // swapped, it becomes -30 to 30.
  if (limits_.min > limits_.max) {
    Log::error("HingeJoint on ", gameObject().name(), ": limit min ", limits_.min, " above max ", limits_.max,
               "; swapped");
    std::swap(limits_.min, limits_.max);
  }
  applyLimits();
}

void HingeJoint::setLimitRange(float minDegrees, float maxDegrees) {
  JointLimits limits = limits_;
  limits.min = minDegrees;
  limits.max = maxDegrees;
  setLimits(limits);
}

float HingeJoint::angle() const {
  return state_->constraint ? glm::degrees(static_cast<float>(state_->constraint->getHingeAngle())) : 0.0f;
}

void HingeJoint::remapRefs(const CloneMap& map) {
  map.remap(connected_);
}

void HingeJoint::onEnable() {
  state_->registered = true;
  gameObject().world().module<PhysicsWorld>().impl().joints.push_back(this);
}

void HingeJoint::onDisable() {
  releaseConstraint();
  state_->registered = false;
  if (PhysicsWorld* world = physics()) std::erase(world->impl().joints, this);
}

// Does nothing if the constraint exists or a needed body is not yet in the world, so it can be
// called repeatedly until it succeeds.
void HingeJoint::ensureConstraint() {
  State& s = *state_;
  if (!s.registered || s.constraint) return;
  auto* a = gameObject().getComponent<Rigidbody>();
  Rigidbody* b = connected_.get();
  if (!a || !a->state().inWorld || (connectedSet_ && (!b || !b->state().inWorld))) return;
  if (a == b) {
    if (!s.warned) Log::error("HingeJoint on ", gameObject().name(), " is connected to its own body");
    s.warned = true;
    return;
  }
  // The rest frame in world space: origin on the anchor, z along the axis.
  const Transform& t = transform();
  const btVector3 z = toBt(glm::normalize(t.rotation() * axis_));
  btVector3 x, y;
  btPlaneSpace1(z, x, y);
  btTransform frame;
  // The constructor takes rows, so x, y and z end up as the columns of the basis.
  frame.setBasis(btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z()));
  frame.setOrigin(toBt(t.transformPoint(anchor_)));
  btRigidBody& bodyA = a->state().body;
  // With two bodies, the same world frame is written in each body's own space. The two frames
  // coincide at first, so angle() starts at 0 in the pose the bodies have now.
  const btTransform inA = bodyA.getCenterOfMassTransform().inverse() * frame;
  if (b) {
    btRigidBody& bodyB = b->state().body;
    s.constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, inA,
                                                       bodyB.getCenterOfMassTransform().inverse() * frame);
  } else {
    s.constraint = std::make_unique<btHingeConstraint>(bodyA, inA);
  }
  // Stored before applyLimits(), which uses them to wake both bodies.
  s.bodyA = a;
  s.bodyB = b;
  applyLimits();
  // The true turns off collisions between the two linked bodies.
  physics()->impl().dynamics.addConstraint(s.constraint.get(), true);
}

void HingeJoint::releaseConstraint() {
  State& s = *state_;
  if (!s.constraint) return;
  // Taken out of the world before it is destroyed, since the world keeps only a raw pointer to it.
  if (PhysicsWorld* world = physics()) world->impl().dynamics.removeConstraint(s.constraint.get());
  s.constraint.reset();
  s.bodyA = s.bodyB = nullptr;
}

bool HingeJoint::uses(const Rigidbody& body) const {
  return state_->constraint && (state_->bodyA == &body || state_->bodyB == &body);
}

void HingeJoint::applyLimits() {
  State& s = *state_;
  if (!s.constraint) return;
  // Limits are kept in degrees and Bullet wants radians: -90 becomes about -1.571.
  if (useLimits_) {
    s.constraint->setLimit(glm::radians(limits_.min), glm::radians(limits_.max), limits_.softness,
                           limits_.bias, limits_.relaxation);
  } else {
    s.constraint->setLimit(1, -1);  // low above high: free
  }
  // A sleeping body would not react to the new limits until something else woke it.
  if (s.bodyA) s.bodyA->state().body.activate(true);
  if (s.bodyB) s.bodyB->state().body.activate(true);
}

}  // namespace engine
