/*
 * Keeps a Bullet body in step with its object's transform and colliders. Settings are stored in
 * the component and pushed into the body, so they outlast disabling and can be copied.
 * rebuildShape is the centre: it gathers the colliders, derives the centre of mass, then chooses
 * the shape, surface, mass and pose, in that order, as each builds on the one before. Around a
 * step, pullTransform takes in moves made by code, prepareStep sets the damping and finishStep
 * writes the result back. The pose remembered in State tells a move by code from one by the
 * simulation.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {
namespace {

// Bullet treats a mass of zero as a static body, so a dynamic one must stay above it.
constexpr float kMinMass = 1e-4f;
// Below these speeds for two seconds a body may sleep (m/s, rad/s).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Steps moving a body farther than this (m) check for contacts along the way.
constexpr float kCcdMotion = 0.01f;

// Bullet scales velocities by (1 - d)^dt each step; this d makes that 1 / (1 + drag·dt).
float bulletDamping(float drag, float dt) {
  // With drag 1 and dt 0.02, d is 1 - 1.02^-50, about 0.628; Bullet's (1 - d)^0.02 then scales the
  // velocity by 1 / 1.02, about 0.98, per step.
  if (drag <= 0 || dt <= 0) return 0;
  return 1 - std::pow(1 + drag * dt, -1 / dt);
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<State>()) {
  state_->body.setSleepingThresholds(kSleepLinear, kSleepAngular);
}

// Copies settings only. The new State is unregistered, at rest and outside any world until
// onEnable builds its shape.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      state_(std::make_unique<State>()),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      kinematic_(other.kinematic_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMass_(other.centerOfMass_) {
  state_->body.setSleepingThresholds(kSleepLinear, kSleepAngular);
}

Rigidbody::~Rigidbody() = default;

// Can give nullptr, so callers test the result; onEnable uses module instead, which creates the
// world on first use.
PhysicsWorld* Rigidbody::physics() const {
  return gameObject().world().findModule<PhysicsWorld>();
}

void Rigidbody::setMass(float kilograms) {
  // The negated comparison also catches NaN.
  if (!(kilograms >= kMinMass)) {
    Log::error("Rigidbody mass ", kilograms, " on ", gameObject().name(), " raised to ", kMinMass);
    kilograms = kMinMass;
  }
  mass_ = kilograms;
  applyMassProperties();
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  applyMassProperties();
}

void Rigidbody::setDrag(float perSecond) {
  drag_ = std::max(perSecond, 0.0f);
}

void Rigidbody::setAngularDrag(float perSecond) {
  angularDrag_ = std::max(perSecond, 0.0f);
}

void Rigidbody::setKinematic(bool on) {
  // An unchanged value must not go on, since the steps below clear the velocities.
  if (kinematic_ == on) return;
  kinematic_ = on;
  State& s = *state_;
  PhysicsWorld* world = physics();
  const bool wasInWorld = s.inWorld && world;
  // Bullet files static and kinematic bodies apart from dynamic ones: re-add to move it.
  if (wasInWorld) world->impl().removeBody(*this, false);
  s.body.setLinearVelocity(btVector3(0, 0, 0));
  s.body.setAngularVelocity(btVector3(0, 0, 0));
  applyMassProperties();
  // Takes the object's present pose, so a move made since the last step is not lost in the switch.
  if (s.registered) {
    s.position = transform().position();
    s.rotation = transform().rotation();
  }
  placeBody(s.position, s.rotation);
  // placeBody leaves this pose alone for a kinematic body. Without the line, the next step would
  // derive a velocity from the old pose to the new one.
  s.body.setInterpolationWorldTransform(s.body.getWorldTransform());
  if (wasInWorld) world->impl().addBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
  return toGlm(state_->body.getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  state_->body.setLinearVelocity(toBt(v));
  state_->body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return toGlm(state_->body.getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  // The cap keeps the axis and shortens the length: at a cap of 7, a spin of 14 rad/s is halved. A
  // zero vector never enters the division.
  const float speed = glm::length(w);
  const glm::vec3 capped = speed > maxAngularVelocity_ ? w * (maxAngularVelocity_ / speed) : w;
  state_->body.setAngularVelocity(toBt(capped));
  state_->body.activate(true);
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
  // Passes the current spin through the cap at once; this also wakes the body.
  setAngularVelocity(angularVelocity());
}

void Rigidbody::applyImpulse(const glm::vec3& impulse) {
  if (kinematic_) return;
  state_->body.applyCentralImpulse(toBt(impulse));
  state_->body.activate(true);
}

void Rigidbody::applyTorqueImpulse(const glm::vec3& torqueImpulse) {
  if (kinematic_) return;
  pullTransform();  // the inertia must match the current shape and orientation
  state_->body.applyTorqueImpulse(toBt(torqueImpulse));
  // Goes through the setter to cap the new spin and wake the body.
  setAngularVelocity(angularVelocity());
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (customCenterOfMass_) return centerOfMass_;
  // The stored offset is scaled, so it is divided back: 1 at scale 2 is 0.5 locally. Until the
  // first build the scale is -1, and 1 stands in for it.
  const glm::vec3 scale = state_->scale.x > 0 ? state_->scale : glm::vec3(1);
  return state_->offset / scale;
}

void Rigidbody::setCenterOfMass(const glm::vec3& local) {
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  // A full rebuild is needed, as the compound's children are placed relative to the centre of
  // mass.
  rebuildShape();
}

void Rigidbody::resetCenterOfMass() {
  if (!customCenterOfMass_) return;
  customCenterOfMass_ = false;
  rebuildShape();
}

// Worked out from the transform rather than the Bullet body, so a move made by code counts before
// the next sync.
glm::vec3 Rigidbody::worldCenterOfMass() const {
  const Transform& t = transform();
  return t.position() + t.rotation() * (centerOfMass() * shapeScaleOf(t.lossyScale()));
}

bool Rigidbody::isSleeping() const {
  return state_->inWorld && state_->body.getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
  state_->body.activate(true);
}

// The order matters: rebuildShape gathers colliders only once registered is set, and the body
// needs its shape, mass and flags before it enters the world.
void Rigidbody::onEnable() {
  PhysicsWorld& world = gameObject().world().module<PhysicsWorld>();
  State& s = *state_;
  s.registered = true;
  world.impl().bodies.push_back(this);
  for (Collider* c : gameObject().getComponents<Collider>())
    c->place();
  rebuildShape();
  world.impl().addBody(*this);
}

// Constraints go first, as they refer to the Bullet body that is about to leave. The rebuild with
// registered cleared then lets go of the colliders before they are placed again without a body.
void Rigidbody::onDisable() {
  State& s = *state_;
  PhysicsWorld* world = physics();
  if (world) {
    for (HingeJoint* joint : world->impl().joints)
      if (joint->uses(*this)) joint->releaseConstraint();
    if (s.inWorld) world->impl().removeBody(*this, true);
    std::erase(world->impl().bodies, this);
  }
  s.registered = false;
  rebuildShape();
  for (Collider* c : gameObject().getComponents<Collider>())
    c->place();
}

void Rigidbody::rebuildShape() {
  State& s = *state_;
  // Read before anything is cleared, because useShape compares it with the new kind.
  const int previousKind = s.body.getCollisionShape()->getShapeType();
  while (s.compound.getNumChildShapes() > 0)
    s.compound.removeChildShapeByIndex(s.compound.getNumChildShapes() - 1);
  // Colliders dropped by this rebuild must not keep pointing at the body; those still in use get
  // the pointer back in gatherColliders.
  for (Collider* c : s.colliders)
    c->state().body = nullptr;
  s.colliders.clear();
  if (s.registered) {
    const Transform& t = transform();
    s.position = t.position();
    s.rotation = t.rotation();
    s.scale = shapeScaleOf(t.lossyScale());
    gatherColliders();
  }
  // Runs for an unregistered body too: with no colliders it falls back to the empty compound, so
  // the body does not hold on to a collider's shape.
  useShape(previousKind);
  if (!s.registered) return;
  applySurface();
  applyMassProperties();
  placeBody(s.position, s.rotation);
}

void Rigidbody::gatherColliders() {
  State& s = *state_;
  glm::vec3 weighted(0);
  float volume = 0;
  for (Collider* c : gameObject().getComponents<Collider>()) {
    Collider::State& cs = c->state();
    // Leaves out disabled colliders, those that cannot move with a body, such as meshes, and those
    // that have no shape to give.
    if (!cs.registered || !c->movable() || !cs.shapeFor(*c, s.scale)) continue;
    s.colliders.push_back(c);
    cs.body = this;
    // The tiny floor keeps the total above zero, so the division below is sound even for flat
    // shapes.
    const float v = std::max(cs.shape->volume, 1e-12f);
    // The centre of mass is the volume-weighted mean of the centres: volume 1 at x = 0 and volume
    // 3 at x = 4 give 3.
    weighted += c->localCenter() * s.scale * v;
    volume += v;
  }
  s.offset = customCenterOfMass_ ? centerOfMass_ * s.scale : (volume > 0 ? weighted / volume : glm::vec3(0));
}

void Rigidbody::useShape(int previousKind) {
  State& s = *state_;
  btCollisionShape* shape = &s.compound;
  // One collider at the centre of mass is used as it is: Bullet's continuous detection needs a
  // convex shape, and a compound costs more.
  if (s.colliders.size() == 1 && s.colliders[0]->localCenter() * s.scale == s.offset) {
    shape = s.colliders[0]->state().shape->shape.get();
  } else {
    for (Collider* c : s.colliders) {
      // The body's origin is the centre of mass, so children shift by the offset. With centres at
      // 0 and 4 and an offset of 3, they sit at -3 and 1.
      const btTransform local(btQuaternion::getIdentity(), toBt(c->localCenter() * s.scale - s.offset));
      s.compound.addChildShape(local, c->state().shape->shape.get());
    }
  }
  s.body.setCollisionShape(shape);
  // The pairs chose their collision algorithms by shape kind: a new kind needs new ones.
  PhysicsWorld* world = physics();
  if (s.inWorld && world && previousKind != shape->getShapeType()) {
    world->impl().dynamics.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
        s.body.getBroadphaseHandle(), &world->impl().dispatcher);
  }
}

void Rigidbody::applySurface() {
  State& s = *state_;
  // Continuous detection with the smallest inner sphere: the solver sees a fast body's landing
  // a step ahead instead of finding it sunk into the ground.
  float inner = 0;
  for (Collider* c : s.colliders) {
    const float r = c->state().shape->innerRadius;
    inner = inner > 0 ? std::min(inner, r) : r;
  }
  // A compound is not convex to Bullet, so in effect this needs a single collider centred on the
  // centre of mass.
  const bool continuous = inner > 0 && s.body.getCollisionShape()->isConvex();
  s.body.setCcdSweptSphereRadius(continuous ? inner : 0);
  s.body.setCcdMotionThreshold(continuous ? kCcdMotion : 0);
  // Bullet keeps one friction and one restitution per body, so the first collider's values stand
  // for all of them.
  const Collider* first = s.colliders.empty() ? nullptr : s.colliders.front();
  s.body.setFriction(first ? first->friction() : 0.6f);
  s.body.setRestitution(first ? first->bounciness() : 0);
}

void Rigidbody::applyMassProperties() {
  State& s = *state_;
  btRigidBody& body = s.body;
  if (kinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body must not fall asleep, or moves made by code would stop acting on what it
    // touches.
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMassProps(mass_, toBt(inertia()));
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Only the state set for kinematic bodies is undone. It has to be forced, since Bullet's plain
    // setter refuses to leave it.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  // The flag makes Bullet's world-wide gravity change skip this body.
  body.setFlags(useGravity_ ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                            : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  PhysicsWorld* world = physics();
  body.setGravity(useGravity_ && world ? world->impl().dynamics.getGravity() : btVector3(0, 0, 0));
  // setMassProps changes the local inertia only; the world-space tensor used by impulses has to be
  // refreshed.
  body.updateInertiaTensor();
  body.activate(true);
}

glm::vec3 Rigidbody::inertia() const {
  const State& s = *state_;
  // For a cube of side 1, m * (1 + 1) / 12 is m / 6 about each axis.
  if (s.colliders.empty()) return glm::vec3(mass_ / 6);  // a unit cube's
  float volume = 0;
  for (const Collider* c : s.colliders)
    volume += std::max(c->state().shape->volume, 1e-12f);
  glm::vec3 sum(0);
  for (const Collider* c : s.colliders) {
    // Mass is shared out by volume, with the same floor as in gatherColliders so that both agree
    // on the weights.
    const float m = mass_ * std::max(c->state().shape->volume, 1e-12f) / volume;
    btVector3 own;
    c->state().shape->shape->calculateLocalInertia(m, own);
    // Parallel axes; products of inertia are left out.
    const glm::vec3 d = c->localCenter() * s.scale - s.offset;
    // Adds m * (|d|² - d²) per axis: a mass of 2 at d = (3, 0, 0) adds (0, 18, 18), nothing about
    // the axis it lies on.
    sum += toGlm(own) + m * (glm::vec3(glm::dot(d, d)) - d * d);
  }
  return sum;
}

void Rigidbody::placeBody(const glm::vec3& position, const glm::quat& rotation) {
  State& s = *state_;
  // The transform's origin and the centre of mass differ by the rotated offset; finishStep takes
  // it off again.
  const btTransform pose = toBt(position + rotation * s.offset, rotation);
  s.body.setWorldTransform(pose);
  // A kinematic body keeps its last-step pose there, so Bullet derives its motion from the move.
  if (!kinematic_) s.body.setInterpolationWorldTransform(pose);
  s.body.updateInertiaTensor();
  if (s.inWorld) {
    // The world refreshes the bounds of awake bodies only, so a body moved by code updates its own
    // at once for ray queries.
    if (PhysicsWorld* world = physics()) world->impl().dynamics.updateSingleAabb(&s.body);
  }
  s.body.activate(true);
}

void Rigidbody::pullTransform() {
  State& s = *state_;
  if (!s.registered) return;
  const Transform& t = transform();
  // rebuildShape also reads the pose and places the body, so nothing is left to do after it.
  if (shapeScaleOf(t.lossyScale()) != s.scale) {
    rebuildShape();
    return;
  }
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  // Exact comparison works because finishStep stores what the transform reads back. Leaving here
  // matters: placing the body each step would keep it from ever sleeping.
  if (position == s.position && rotation == s.rotation) return;
  s.position = position;
  s.rotation = rotation;
  placeBody(position, rotation);
}

// Unlike pullTransform, this also moves a kinematic body's last-step pose and clears its
// velocities, so the jump is not taken for a fast motion that pushes others. A dynamic body keeps
// its velocity.
void Rigidbody::teleport() {
  State& s = *state_;
  if (!s.registered) return;
  const Transform& t = transform();
  s.position = t.position();
  s.rotation = t.rotation();
  placeBody(s.position, s.rotation);
  s.body.setInterpolationWorldTransform(s.body.getWorldTransform());
  if (kinematic_) {
    s.body.setLinearVelocity(btVector3(0, 0, 0));
    s.body.setAngularVelocity(btVector3(0, 0, 0));
    s.body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    s.body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  }
}

void Rigidbody::finishStep() {
  State& s = *state_;
  // Kinematic bodies follow their transform, and sleeping ones have not moved, so neither writes a
  // pose.
  if (kinematic_ || !s.inWorld || !s.body.isActive()) return;
  const btVector3 w = s.body.getAngularVelocity();
  // Contacts and joints can spin a body past the cap during the step, so it is applied again here.
  if (w.length() > maxAngularVelocity_) s.body.setAngularVelocity(w * (maxAngularVelocity_ / w.length()));
  const btTransform& pose = s.body.getWorldTransform();
  const glm::quat rotation = toGlm(pose.getRotation());
  Transform& t = transform();
  t.setPosition(toGlm(pose.getOrigin()) - rotation * s.offset);
  t.setRotation(rotation);
  // Keep what the transform reads back, so only a move by code counts as a teleport.
  s.position = t.position();
  s.rotation = t.rotation();
}

void Rigidbody::prepareStep(float dt) {
  State& s = *state_;
  // Set anew before each step, because the converted value depends on dt as well as on the drag.
  s.body.setDamping(bulletDamping(drag_, dt), bulletDamping(angularDrag_, dt));
}

}  // namespace engine
