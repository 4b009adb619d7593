#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;

/// The base of the collision shapes. A collider on an object with an enabled Rigidbody is part
/// of that body's shape; any other collider is static and follows its object's transform.
/// Disabling the component (or deactivating its object) takes it out of the simulation and of
/// ray casts at once. Sizes are in the object's local units, scaled by its world scale.
class Collider : public Component {
 public:
  Collider();
  /// Copies the settings; the copy builds its own Bullet objects.
  Collider(const Collider& other);
  ~Collider() override;

  /// Surface friction, 0 and up (default 0.6); two surfaces in contact use their average.
  float friction() const { return friction_; }
  void setFriction(float friction);
  /// Bounciness 0..1 (default 0); two surfaces in contact use their average.
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  /// The body whose shape includes this collider, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  /// The Bullet shape and static object, private to the physics module.
  struct State;
  State& state() const { return *state_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  /// Derived classes call it when their size or centre changes.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  /// Whether the collider may be part of a moving body's shape (mesh colliders may not).
  virtual bool movable() const { return true; }
  /// The shape's centre in the object's local space.
  virtual glm::vec3 localCenter() const { return glm::vec3(0); }
  /// The Bullet shape for a world scale (no axis zero); made by the derived classes.
  virtual std::unique_ptr<ColliderShape> makeShape(const glm::vec3& scale) const = 0;

  /// Joins or leaves a body, or becomes static, after this collider or its object's body changed.
  void place();
  /// The static object follows a moved transform, or takes a new shape after a scale change.
  void syncStatic();
  /// Leaves the simulation (body or static object).
  void release();
  void addStatic();
  void removeStatic();
  void applyMaterial();
  PhysicsWorld* physics() const;

  std::unique_ptr<State> state_;
  float friction_ = 0.6f;
  float bounciness_ = 0;
};

}  // namespace engine
