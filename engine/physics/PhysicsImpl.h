#pragma once

// Private to the physics module: the Bullet objects behind the components, and conversions.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

inline btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

/// Smallest scale a shape is built for on any axis: a zero scale would make a degenerate shape.
constexpr float kMinShapeScale = 1e-3f;
/// A contact begins when a point of a pair is this close (world units) or deeper.
constexpr float kTouchDistance = 1e-3f;

/// The scale a shape is built for: magnitudes, none below kMinShapeScale.
glm::vec3 shapeScaleOf(const glm::vec3& lossyScale);

/// What a Bullet collision object's user pointer points at (kept in its user index).
enum ObjectKind : int { kNoOwner = 0, kBodyOwner = 1, kStaticOwner = 2 };

/// A collider's Bullet shape with what it needs to stay valid.
struct ColliderShape {
  std::shared_ptr<const void> keepAlive;  // data the shape points into (mesh triangles)
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0;       // world units³, for mass distribution
  float innerRadius = 0;  // the largest sphere about the centre that fits inside
};

struct Collider::State {
  std::unique_ptr<ColliderShape> shape;
  glm::vec3 shapeScale{-1};  // the scale `shape` was made for
  bool shapeDirty = true;
  btCollisionObject object;  // the static object, while the collider is static
  bool staticInWorld = false;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  Rigidbody* body = nullptr;  // the body whose shape holds this collider
  bool registered = false;    // enabled on an active object
  bool warned = false;        // the mesh-on-a-body error was logged

  /// The shape for this scale, remade when the scale or the collider's settings changed.
  btCollisionShape* shapeFor(const Collider& owner, const glm::vec3& scale);
};

struct Rigidbody::State {
  btCompoundShape compound{false};
  btRigidBody body{btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound)};
  std::vector<Collider*> colliders;  // the compound's children, in order
  glm::vec3 position{0};             // the object's pose as last read or written
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{-1};
  glm::vec3 offset{0};  // body origin (centre of mass) from the object's origin, scaled local
  bool inWorld = false;
  bool registered = false;
};

struct HingeJoint::State {
  std::unique_ptr<btHingeConstraint> constraint;
  Rigidbody* bodyA = nullptr;
  Rigidbody* bodyB = nullptr;
  bool registered = false;
  bool warned = false;  // the own-body error was logged
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  // Registered components in registration order (the simulation's order, so runs repeat).
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<HingeJoint*> joints;

  struct PairHash {
    std::size_t operator()(const std::pair<const void*, const void*>& p) const {
      return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
  };
  // Pairs of collision objects in touch after the last step.
  std::unordered_set<std::pair<const void*, const void*>, PairHash> touching;

  /// A pair of collision objects that began to touch in the last step, with its deepest point.
  struct NewContact {
    const btCollisionObject* a;
    const btCollisionObject* b;
    btManifoldPoint point;
  };
  /// The pairs that began to touch in the last step; remembers who touches for the next.
  std::vector<NewContact> findNewContacts();

  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body, bool forgetContacts);
  void addObject(btCollisionObject& object);
  void removeObject(btCollisionObject& object);
  /// Drops the remembered contacts of an object leaving the simulation.
  void forget(const btCollisionObject& object);
  /// Wakes every dynamic body (after the static world changed under them).
  void wakeAll();
};

}  // namespace engine
