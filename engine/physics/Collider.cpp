/*
 * Keeps a collider either inside a Rigidbody's compound of shapes or in the world as a static
 * object of its own. place() chooses between the two, release() undoes either, and shapeChanged()
 * and applyMaterial() pass a new setting to whichever holds. State caches the Bullet shape with
 * the scale it was built for, and syncStatic() compares the transform with the stored one to skip
 * colliders that have not moved.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {

glm::vec3 shapeScaleOf(const glm::vec3& s) {
  return glm::max(glm::abs(s), glm::vec3(kMinShapeScale));
}

// Rebuilds only when marked dirty, missing or asked for another scale, and frees the previous
// shape in doing so. Returns nullptr when the derived class has no shape to give.
btCollisionShape* Collider::State::shapeFor(const Collider& owner, const glm::vec3& scale) {
  if (shapeDirty || !shape || scale != shapeScale) {
    // The old shape may still be referenced: callers detach it before asking for a new one.
    shape = owner.makeShape(scale);
    shapeScale = scale;
    shapeDirty = false;
  }
  return shape && shape->shape ? shape->shape.get() : nullptr;
}

GameObject& Collision::gameObject() const {
  return collider->gameObject();
}

Collider::Collider() : state_(std::make_unique<State>()) {}

Collider::Collider(const Collider& other)
    : Component(other),
      state_(std::make_unique<State>()),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

Collider::~Collider() = default;

PhysicsWorld* Collider::physics() const {
  return gameObject().world().findModule<PhysicsWorld>();
}

void Collider::setFriction(float friction) {
  friction_ = std::max(friction, 0.0f);
  applyMaterial();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
  applyMaterial();
}

Rigidbody* Collider::attachedRigidbody() const {
  return state_->body;
}

void Collider::onEnable() {
  PhysicsWorld& world = gameObject().world().module<PhysicsWorld>();
  // Must be set before place(), which returns at once for an unregistered collider.
  state_->registered = true;
  world.impl().colliders.push_back(this);
  place();
}

void Collider::onDisable() {
  state_->registered = false;
  release();
  if (PhysicsWorld* world = physics()) std::erase(world->impl().colliders, this);
}

void Collider::place() {
  if (!state_->registered) return;
  auto* rb = gameObject().getComponent<Rigidbody>();
  if (rb && rb->state().registered) {
    // The static object goes first, so the collider is not in the world twice. One that cannot
    // move then ends up in neither place, with the error logged once.
    removeStatic();
    if (!movable()) {
      if (!state_->warned)
        Log::error(typeName(), " on ", gameObject().name(), " is static and cannot move with a Rigidbody");
      state_->warned = true;
      return;
    }
    rb->rebuildShape();
    return;
  }
  state_->body = nullptr;
  if (gameObject().activeInHierarchy() && enabled()) addStatic();
}

void Collider::release() {
  removeStatic();
  if (Rigidbody* body = state_->body) {
    // Cleared before the rebuild, so attachedRigidbody() already answers nullptr while the body
    // remakes its shape.
    state_->body = nullptr;
    body->rebuildShape();
  }
  if (PhysicsWorld* world = physics()) world->impl().forget(state_->object);
}

void Collider::shapeChanged() {
  state_->shapeDirty = true;
  if (Rigidbody* body = state_->body)
    body->rebuildShape();
  else if (state_->staticInWorld)
    syncStatic();
  else
    place();  // one that had no shape yet may have one now
}

void Collider::applyMaterial() {
  if (Rigidbody* body = state_->body) {
    body->rebuildShape();
    return;
  }
  state_->object.setFriction(friction_);
  state_->object.setRestitution(bounciness_);
}

void Collider::addStatic() {
  if (state_->staticInWorld) return;
  PhysicsWorld* world = physics();
  if (!world) return;
  const Transform& t = transform();
  const glm::vec3 scale = shapeScaleOf(t.lossyScale());
  btCollisionShape* shape = state_->shapeFor(*this, scale);
  if (!shape) return;
  state_->position = t.position();
  state_->rotation = t.rotation();
  btCollisionObject& object = state_->object;
  // The Bullet object sits at the shape's centre, not the object's origin. With position (5, 0,
  // 0), no rotation, scale 2 and centre (0, 1, 0), it lands at (5, 2, 0).
  object.setCollisionShape(shape);
  object.setWorldTransform(
      toBt(state_->position + state_->rotation * (localCenter() * scale), state_->rotation));
  object.setUserPointer(this);
  object.setUserIndex(kStaticOwner);
  object.setFriction(friction_);
  object.setRestitution(bounciness_);
  world->impl().addObject(object);
  state_->staticInWorld = true;
}

void Collider::removeStatic() {
  if (!state_->staticInWorld) return;
  state_->staticInWorld = false;
  if (PhysicsWorld* world = physics()) {
    world->impl().removeObject(state_->object);
    // Bullet does not simulate sleeping bodies, so one resting on this collider would hang in the
    // air unless woken.
    world->impl().wakeAll();
  }
}

void Collider::syncStatic() {
  if (!state_->staticInWorld) return;
  const Transform& t = transform();
  const glm::vec3 position = t.position();
  const glm::quat rotation = t.rotation();
  const glm::vec3 scale = shapeScaleOf(t.lossyScale());
  // Read before shapeFor() clears the dirty flag. A changed centre also arrives here as dirty, so
  // it gets past the early return below even when the transform is unchanged.
  const bool reshape = state_->shapeDirty || scale != state_->shapeScale;
  // Returning here also leaves sleeping bodies asleep, since wakeAll() is not reached for a
  // collider at rest.
  if (!reshape && position == state_->position && rotation == state_->rotation) return;
  PhysicsWorld::Impl& impl = physics()->impl();
  if (reshape) {
    // Out of the world while the shape is swapped, so no pair keeps the old one.
    impl.removeObject(state_->object);
    btCollisionShape* shape = state_->shapeFor(*this, scale);
    if (!shape) {
      // With no shape the collider stays out of the world; a later shapeChanged() then goes
      // through place() to try again.
      state_->staticInWorld = false;
      impl.forget(state_->object);
      return;
    }
    state_->object.setCollisionShape(shape);
    impl.addObject(state_->object);
  }
  state_->position = position;
  state_->rotation = rotation;
  state_->object.setWorldTransform(toBt(position + rotation * (localCenter() * scale), rotation));
  // Setting the transform does not move the object's bounds in the broadphase; without this,
  // contacts would be sought at the old position.
  impl.dynamics.updateSingleAabb(&state_->object);
  impl.wakeAll();
}

}  // namespace engine
