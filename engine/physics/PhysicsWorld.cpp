/*
 * Runs the Bullet simulation for the registered bodies, colliders and joints, and answers ray
 * queries against it. A step pushes transforms into Bullet, advances it once, writes the resulting
 * poses back and only then reports new contacts, so listeners see the transforms of the finished
 * step. Both contacts and ray hits come back from Bullet as collision objects plus a child index,
 * which colliderOf turns into components through the user pointer and user index. The set of
 * touching pairs carries over from step to step and is what separates a new contact from a lasting
 * one.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {
namespace {

// Installed as a Bullet callback in the PhysicsWorld constructor, in place of Bullet's default,
// which multiplies the two values.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}

// A box of 0.8 on a floor of 0 gives 0.4, where a product would give 0 and no bounce.
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// The collider behind a collision object; `part` picks a body's child shape.
Collider* colliderOf(const btCollisionObject* object, int part) {
  // The user pointer is untyped; the user index must be checked first, as it alone tells which
  // type to cast to.
  switch (object->getUserIndex()) {
    case kStaticOwner:
      return static_cast<Collider*>(object->getUserPointer());
    case kBodyOwner: {
      const auto& colliders = static_cast<Rigidbody*>(object->getUserPointer())->state().colliders;
      if (colliders.empty()) return nullptr;
      // Compound children are added in the order of this list, so the child index is also the list
      // index. A body that uses its single collider's shape directly has no child index, and
      // anything out of range falls back to the first collider.
      return colliders[part >= 0 && part < static_cast<int>(colliders.size()) ? part : 0];
    }
    default:
      return nullptr;
  }
}

// Gives nullptr for a static collider's object, which is how a collision reports that no body is
// on the other side.
Rigidbody* bodyOf(const btCollisionObject* object) {
  return object->getUserIndex() == kBodyOwner ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

// Collects every ray hit on objects whose layer passes the mask.
struct RayCollector : btCollisionWorld::RayResultCallback {
  struct Hit {
    float fraction;
    Collider* collider;
    glm::vec3 normal;
  };
  explicit RayCollector(const LayerMask& mask) : layers(mask) {}

  // Replaces Bullet's own filter groups, so only the layer decides. Part 0 is enough here: a body
  // gathers colliders from its own object only, so they all share one layer.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Collider* c = colliderOf(object, 0);
    return c && layers.contains(c->gameObject().layer());
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet puts the child index in the triangle index field; a plain convex
    // shape supplies no shape info.
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    Collider* c = colliderOf(r.m_collisionObject, part);
    if (!c) return m_closestHitFraction;
    // Bullet may hand over the normal in the object's space; it is rotated into world space so
    // that hits can be compared and returned alike.
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({static_cast<float>(r.m_hitFraction), c, glm::normalize(toGlm(n))});
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;  // keep looking: every hit is wanted
  }

  // Held by reference: the mask must outlive the collector, as the parameter of raycastAll does.
  const LayerMask& layers;
  std::vector<Hit> hits;
};

}  // namespace

// Does nothing for a body already in the world. Bullet picks the static or dynamic filter group
// while adding, so the mass and the kinematic flag must be set before this call.
void PhysicsWorld::Impl::addBody(Rigidbody& rb) {
  Rigidbody::State& s = rb.state();
  if (s.inWorld) return;
  s.body.setUserPointer(&rb);
  s.body.setUserIndex(kBodyOwner);
  dynamics.addRigidBody(&s.body);
  s.inWorld = true;
  // Adding resets a body's gravity to the world's.
  if (!rb.useGravity()) s.body.setGravity(btVector3(0, 0, 0));
}

// Pass false for forgetContacts when the body is added back at once: its pairs then still count as
// touching and raise no second enter event. Pass true when it really leaves, so that a return
// before the next step reports its contacts anew.
void PhysicsWorld::Impl::removeBody(Rigidbody& rb, bool forgetContacts) {
  Rigidbody::State& s = rb.state();
  if (!s.inWorld) return;
  dynamics.removeRigidBody(&s.body);
  s.inWorld = false;
  if (forgetContacts) forget(s.body);
}

void PhysicsWorld::Impl::addObject(btCollisionObject& object) {
  // Filed as static: static and kinematic objects never pair up, so colliders lying on terrain
  // or riding on a kinematic body cost nothing and report no contact.
  object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  dynamics.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

// Leaves the remembered contacts alone; dropping them takes a separate call to forget.
void PhysicsWorld::Impl::removeObject(btCollisionObject& object) {
  dynamics.removeCollisionObject(&object);
}

// Pairs are ordered by address, so the object can stand on either side.
void PhysicsWorld::Impl::forget(const btCollisionObject& object) {
  std::erase_if(touching, [&](const auto& pair) { return pair.first == &object || pair.second == &object; });
}

void PhysicsWorld::Impl::wakeAll() {
  for (Rigidbody* rb : bodies)
    if (!rb->isKinematic()) rb->state().body.activate(true);
}

// The two combine callbacks are globals in Bullet, so they apply to every PhysicsWorld in the
// process.
PhysicsWorld::PhysicsWorld(World&) : impl_(std::make_unique<Impl>()) {
  // Surfaces in contact meet halfway: a bouncy box still bounces off a dull floor.
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageRestitution;
  impl_->dynamics.setGravity(btVector3(0, -9.81f, 0));
  // Only awake objects move by themselves; the rest refresh their bounds when moved by code.
  impl_->dynamics.setForceUpdateAllAabbs(false);
}

// Defined here because Impl is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
  return toGlm(impl_->dynamics.getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  impl_->dynamics.setGravity(toBt(gravity));
  // Bullet updates awake bodies only; sleeping ones would wake with the old gravity.
  for (Rigidbody* rb : impl_->bodies) {
    // A body without gravity holds zero as its own value; it is neither changed nor woken.
    if (!rb->useGravity()) continue;
    rb->state().body.setGravity(toBt(gravity));
    rb->wakeUp();
  }
}

// Joints come last: a constraint made here takes the bodies' poses as its rest pose, so these must
// already be up to date.
void PhysicsWorld::syncTransforms() {
  for (Rigidbody* rb : impl_->bodies)
    rb->pullTransform();
  for (Collider* c : impl_->colliders)
    c->syncStatic();
  for (HingeJoint* j : impl_->joints)
    j->ensureConstraint();
}

void PhysicsWorld::fixedStep(World&, float dt) {
  // Written as a negation so that a NaN delta is turned away along with zero and negative ones.
  if (!(dt > 0)) return;
  syncTransforms();
  for (Rigidbody* rb : impl_->bodies)
    rb->prepareStep(dt);
  // No sub-steps: exactly one step of dt, so a run depends only on its inputs.
  impl_->dynamics.stepSimulation(dt, 0, dt);
  for (Rigidbody* rb : impl_->bodies)
    rb->finishStep();
  deliverContacts();
}

// A pair counts as new when one of its points is within kTouchDistance and it was not touching
// after the previous step. Once known, it stays in touch for as long as a manifold holds any
// point, even a more distant one, so a jittering contact does not report again and again.
std::vector<PhysicsWorld::Impl::NewContact> PhysicsWorld::Impl::findNewContacts() {
  std::vector<NewContact> found;
  decltype(touching) now;
  // Manifolds of the broadphase pairs only: Bullet's predictive (continuous) contacts live
  // apart from them, one step at a time, and are no touch.
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  btManifoldArray manifolds;
  for (int i = 0; i < pairs.size(); ++i) {
    // A pair whose bounds overlap has no algorithm until the dispatcher has handled it.
    if (!pairs[i].m_algorithm) continue;
    manifolds.resize(0);
    pairs[i].m_algorithm->getAllContactManifolds(manifolds);
    for (int k = 0; k < manifolds.size(); ++k) {
      const btPersistentManifold* m = manifolds[k];
      if (m->getNumContacts() == 0) continue;
      const btCollisionObject* a = m->getBody0();
      const btCollisionObject* b = m->getBody1();
      // Ordering by address gives the same key whichever object Bullet lists first.
      const std::pair<const void*, const void*> key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
      // One pair can own several manifolds; after the first that counts, the others are skipped.
      if (now.count(key)) continue;
      if (touching.count(key)) {
        now.insert(key);  // still in touch: points linger until the pair really parts
        continue;
      }
      int deepest = -1;
      for (int p = 0; p < m->getNumContacts(); ++p) {
        // Negative distances are penetration. For points at 0.002, -0.01 and 0.0005 the first is
        // too far, the second is taken and the third does not beat it.
        const float d = m->getContactPoint(p).getDistance();
        if (d <= kTouchDistance && (deepest < 0 || d < m->getContactPoint(deepest).getDistance()))
          deepest = p;
      }
      // Near but not touching: the pair is left out of the set, so the next step examines it
      // again.
      if (deepest < 0) continue;
      now.insert(key);
      found.push_back({a, b, m->getContactPoint(deepest)});
    }
  }
  touching = std::move(now);
  return found;
}

// Each new contact is queued twice, once from each side, with the normal pointing towards the
// receiving collider. For a ball on a floor the ball gets an upward normal and the floor a
// downward one.
void PhysicsWorld::deliverContacts() {
  struct Pending {
    // Refs rather than raw pointers, since an earlier listener may destroy a collider that a later
    // entry names; such entries are skipped below.
    Ref<Collider> self, other;
    Ref<Rigidbody> otherBody;
    glm::vec3 point, normal;
  };
  std::vector<Pending> pending;
  for (const Impl::NewContact& c : impl_->findNewContacts()) {
    Collider* ca = colliderOf(c.a, c.point.m_index0);
    Collider* cb = colliderOf(c.b, c.point.m_index1);
    if (!ca || !cb) continue;
    const glm::vec3 point = toGlm((c.point.getPositionWorldOnA() + c.point.getPositionWorldOnB()) * 0.5f);
    const glm::vec3 normalOnB = toGlm(c.point.m_normalWorldOnB);  // from b towards a
    pending.push_back({ca, cb, bodyOf(c.b), point, normalOnB});
    pending.push_back({cb, ca, bodyOf(c.a), point, -normalOnB});
  }
  // Listeners run after the search: they may change the simulation freely.
  for (const Pending& p : pending) {
    Collider* self = p.self.get();
    Collider* other = p.other.get();
    if (!self || !other) continue;
    const Collision collision{other, p.otherBody.get(), self, p.point, p.normal};
    for (CollisionListener* listener : self->gameObject().getComponents<CollisionListener>()) {
      // The listener interface is not itself a component, so the cast finds the component that
      // tells whether it is enabled.
      auto* component = dynamic_cast<Component*>(listener);
      if (!component || !component->isActiveAndEnabled()) continue;
      // An exception is logged and contained here, so one failing listener does not keep the
      // others from their call.
      try {
        listener->onCollisionEnter(collision);
      } catch (const std::exception& e) {
        Log::error(component->typeName(), " collision step failed on ", self->gameObject().name(), ": ",
                   e.what());
      } catch (...) {
        Log::error(component->typeName(), " collision step failed on ", self->gameObject().name());
      }
    }
  }
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, const LayerMask& layers) {
  std::vector<RaycastHit> out;
  if (!(maxDistance > 0)) return out;
  // Bullet needs a finite end point, so an infinite or huge distance is cut to the default length.
  // Hit fractions are relative to this shortened length.
  const float length = std::min(maxDistance, kDefaultRayLength);
  // Transforms moved since the last step must reach Bullet first, or the ray would meet the old
  // poses.
  syncTransforms();
  const btVector3 from = toBt(ray.origin);
  const btVector3 to = toBt(ray.pointAt(length));
  RayCollector collector(layers);
  impl_->dynamics.rayTest(from, to, collector);
  // Bullet reports hits in no order of distance. The loop below depends on this sort, as it keeps
  // the first hit of each collider.
  std::stable_sort(
      collector.hits.begin(), collector.hits.end(),
      [](const RayCollector::Hit& x, const RayCollector::Hit& y) { return x.fraction < y.fraction; });
  for (const RayCollector::Hit& h : collector.hits) {
    // A mesh can be hit once per triangle. With a length of 100 and hits at fractions 0.2 and 0.5
    // on one collider, only the one at distance 20 is returned.
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const RaycastHit& o) { return o.collider == h.collider; });
    if (seen) continue;
    RaycastHit hit;
    hit.distance = h.fraction * length;
    hit.point = ray.pointAt(hit.distance);
    hit.normal = h.normal;
    hit.collider = h.collider;
    hit.rigidbody = h.collider->attachedRigidbody();
    out.push_back(hit);
  }
  return out;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, const LayerMask& layers) {
  std::vector<RaycastHit> hits = raycastAll(ray, maxDistance, layers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
