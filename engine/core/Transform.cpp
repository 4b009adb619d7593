#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> lastWorldVersion{0};

}  // namespace

float normalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  // Values like 359.99997 or 0.00001 from float noise read as 0, which is what comparisons expect.
  if (360.0f - d < 1e-4f || d < 1e-4f) d = 0;
  return d;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  owner_->setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

glm::mat4 Transform::localMatrix() const {
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1);
  return m;
}

void Transform::setLocalScale(const glm::vec3& s) {
  if (s == localScale_) return;
  localScale_ = s;
  invalidate();
}

void Transform::invalidate() {
  // This transform's own pose or parent changed: for a UI rectangle (the one kind of transform
  // besides the plain one), a change of the UI's layout; the transforms below only follow it.
  if (typeid(*this) != typeid(Transform)) uiLayoutChanged(*owner_);
  const auto stale = [](const auto& self, Transform& t) -> void {
    if (t.stale_) return;
    t.stale_ = true;
    for (TransformWatcher* w = t.watchers_; w; w = w->nextWatcher_)
      w->worldPoseChanged();
    for (const auto& child : t.owner_->children())
      self(self, child->transform());
  };
  stale(stale, *this);
}

void Transform::addWatcher(TransformWatcher* watcher) {
  watcher->nextWatcher_ = watchers_;
  watchers_ = watcher;
}

void Transform::removeWatcher(TransformWatcher* watcher) {
  for (TransformWatcher** w = &watchers_; *w; w = &(*w)->nextWatcher_) {
    if (*w == watcher) {
      *w = watcher->nextWatcher_;
      watcher->nextWatcher_ = nullptr;
      return;
    }
  }
}

void Transform::refreshWorld() const {
  const Transform* p = parent_;
  world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
  const float largest = std::max({std::fabs(localScale_.x), std::fabs(localScale_.y), std::fabs(localScale_.z)});
  scaleBound_ = p ? p->scaleBound_ * largest : largest;
  rotationStale_ = true;
  worldVersion_ = lastWorldVersion.fetch_add(1, std::memory_order_relaxed) + 1;
  stale_ = false;
}

bool Transform::looseWorldSphere(const glm::vec3& localCentre, float localRadius, glm::vec3& centre,
                                 float& radius) const {
  if (!stale_) return false;
  auto largestScale = [](const Transform& t) {
    return std::max({std::fabs(t.localScale_.x), std::fabs(t.localScale_.y), std::fabs(t.localScale_.z)});
  };
  // How far the sphere can reach from each pivot up the stale chain, the pivot's own turn free:
  // up to the topmost stale transform, whose parent's matrix is made (or which is a root).
  float reach = glm::length(localCentre) + localRadius;
  const Transform* t = this;
  while (t->parent_ && t->parent_->stale_) {
    reach = glm::length(t->localPosition_) + largestScale(*t) * reach;
    t = t->parent_;
  }
  const Transform* p = t->parent_;
  centre = p ? glm::vec3(p->world_ * glm::vec4(t->localPosition_, 1)) : t->localPosition_;
  // A little slack, so rounding never makes the loose sphere the smaller one.
  radius = (p ? p->scaleBound_ : 1.0f) * largestScale(*t) * reach * 1.0001f + 1e-5f;
  return true;
}

const glm::mat4& Transform::localToWorld() const {
  if (stale_) refreshWorld();
  return world_;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
  if (stale_) refreshWorld();
  if (rotationStale_) {
    const Transform* p = parent();
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    rotationStale_ = false;
  }
  return worldRotation_;
}

void Transform::setRotation(const glm::quat& q) {
  const Transform* p = parent();
  assignLocalRotation(glm::normalize(p ? glm::inverse(p->rotation()) * q : q));
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
  const glm::quat r = rotationOf(degrees);
  if (space == Space::Self) {
    assignLocalRotation(glm::normalize(localRotation_ * r));
  } else {
    setRotation(r * rotation());
  }
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, worldUp));
}

glm::quat Transform::lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // Looking straight along up: pick any right axis.
    x = glm::cross(glm::vec3(0, 0, 1), z);
    if (glm::dot(x, x) < 1e-12f) x = glm::vec3(1, 0, 0);
  }
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Transform::rotationOf(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::eulerOf(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. For R = Ry Rx Rz: R[1][2] (row 1, col 2) = -sin x.
  const float r12 = m[2][1];
  float x, y, z;
  if (std::fabs(r12) < 0.999999f) {
    x = std::asin(-r12);
    y = std::atan2(m[2][0], m[2][2]);  // row 0 col 2, row 2 col 2
    z = std::atan2(m[0][1], m[1][1]);  // row 1 col 0, row 1 col 1
  } else {
    x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);  // row 2 col 0, row 0 col 0
    z = 0;
  }
  return {normalizeDegrees(glm::degrees(x)), normalizeDegrees(glm::degrees(y)),
          normalizeDegrees(glm::degrees(z))};
}

}  // namespace engine
