#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

/// Told when a transform's cached world pose goes stale (it or a transform above it moved, or it was
/// reparented). Told once until the pose is read again: a watcher reads it after each call.
class TransformWatcher {
 public:
  virtual void worldPoseChanged() = 0;

 protected:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) {}  // a copy watches nothing yet
  TransformWatcher& operator=(const TransformWatcher&) { return *this; }
  ~TransformWatcher() = default;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
};

/// Which frame a rotation or translation is expressed in.
enum class Space { Self, World };

/// Position, rotation and scale of a game object relative to its parent. Axes: x right, y up,
/// z forward; a positive x rotation pitches forward down. Euler angles are degrees, applied z,
/// then x, then y; reads are normalised to [0, 360).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  virtual ~Transform() = default;

  GameObject& gameObject() const { return *owner_; }
  /// Copies the pose (and, for UI rectangles, the layout) of another transform.
  virtual void copyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    invalidate();
  }
  /// The parent's transform, or nullptr for a root object.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool worldPositionStays = true);

  glm::vec3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(const glm::vec3& p) { assignLocalPosition(p); }
  void setLocalX(float x) { setLocalPosition({x, localPosition_.y, localPosition_.z}); }
  void setLocalY(float y) { setLocalPosition({localPosition_.x, y, localPosition_.z}); }
  void setLocalZ(float z) { setLocalPosition({localPosition_.x, localPosition_.y, z}); }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q) { assignLocalRotation(glm::normalize(q)); }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s);
  void setLocalScale(float uniform) { setLocalScale(glm::vec3(uniform)); }
  glm::vec3 localEulerAngles() const { return eulerOf(localRotation_); }
  void setLocalEulerAngles(const glm::vec3& degrees) { assignLocalRotation(rotationOf(degrees)); }

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const { return eulerOf(rotation()); }
  void setEulerAngles(const glm::vec3& degrees) { setRotation(rotationOf(degrees)); }
  /// The world scale, ignoring any skew.
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  /// The world matrix, kept until this transform or one above it changes.
  const glm::mat4& localToWorld() const;
  /// Changes whenever the world matrix does; unique across transforms, so a cache keyed on it
  /// (world bounds) is never taken for another object's.
  std::uint64_t worldVersion() const {
    if (stale_) refreshWorld();
    return worldVersion_;
  }
  /// A world sphere holding the local sphere (centre, radius in this transform's space) whatever
  /// the turns of this transform and of those above it whose world matrices are not made yet; made
  /// without making any matrix, so a wholly hidden subtree can be culled before it is transformed.
  /// False when this transform's world matrix is made already (the exact sphere is as cheap).
  bool looseWorldSphere(const glm::vec3& localCentre, float localRadius, glm::vec3& centre, float& radius) const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(const glm::vec3& p) const { return glm::vec3(localToWorld() * glm::vec4(p, 1)); }
  glm::vec3 inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1));
  }
  glm::vec3 transformDirection(const glm::vec3& d) const { return rotation() * d; }

  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  /// Rotates by Euler degrees about the object's own axes or the world's.
  void rotate(const glm::vec3& degrees, Space space = Space::Self);
  /// Turns the forward axis towards a world point.
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  /// A rotation whose forward axis is `forward` and whose up axis leans to `up`.
  static glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
  /// Euler degrees (z, then x, then y) as a rotation, and back (each in [0, 360)).
  static glm::quat rotationOf(const glm::vec3& degrees);
  static glm::vec3 eulerOf(const glm::quat& q);

  /// Marks the cached world pose of this transform and everything below it as stale, telling their
  /// watchers; called when the pose or the parent changes.
  void invalidate();
  /// Adds or removes a watcher of the world pose (not owned; it removes itself before it dies).
  void addWatcher(TransformWatcher* watcher);
  void removeWatcher(TransformWatcher* watcher);

 protected:
  void assignLocalPosition(const glm::vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    invalidate();
  }
  void assignLocalRotation(const glm::quat& q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    invalidate();
  }

  GameObject* owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};

 private:
  friend class GameObject;  // keeps parent_ beside its own parent link
  void refreshWorld() const;

  Transform* parent_ = nullptr;

  // A stale transform has only stale transforms below it, so invalidation stops at the first one.
  mutable glm::mat4 world_{1};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable std::uint64_t worldVersion_ = 0;
  mutable float scaleBound_ = 1;  // the product of the largest scales up the chain: no world length grows more
  mutable bool stale_ = true;
  mutable bool rotationStale_ = true;  // worldRotation_ is made when first read after a refresh
  TransformWatcher* watchers_ = nullptr;  // a list through nextWatcher_
};

/// Normalises an angle in degrees to [0, 360).
float normalizeDegrees(float degrees);

}  // namespace engine
