#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// A contact that has just begun, seen from one of its two sides. The pointers are valid during
/// the callback; keep a Ref to hold on to them.
struct Collision {
  Collider* collider = nullptr;     ///< the other side's collider
  Rigidbody* rigidbody = nullptr;   ///< the other side's body, or nullptr when it is static
  Collider* ownCollider = nullptr;  ///< this side's collider
  glm::vec3 point{0};               ///< world contact point (the deepest one)
  glm::vec3 normal{0};              ///< unit normal pointing from the other side towards this one

  GameObject& gameObject() const;  ///< the other side's object
};

/// Implemented by components that want to hear when their object's colliders start touching
/// something. Called after the physics step in which the contact began, once per contact: a pair
/// that stays in touch is not reported again until it has come apart.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void onCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
