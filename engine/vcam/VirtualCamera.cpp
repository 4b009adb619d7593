/*
 * Gives a virtual camera its pose by moving and turning its own transform to suit its targets.
 * solve() handles the follow target, then the look-at target, and pose() hands the resulting
 * transform and lens to the brain. Enabling registers the camera with the system and makes the
 * next solve exact.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/vcam/VcamSystem.h"

namespace engine {

bool CameraTarget::position(glm::vec3& out) const {
  if (isPoint_) {
    out = point_;
    return true;
  }
  if (GameObject* g = object_.get()) {
    out = g->transform().position();
    return true;
  }
  return false;
}

void VirtualCamera::copyPoseFrom(const VirtualCamera& other) {
  transform().setPosition(other.transform().position());
  transform().setRotation(other.transform().rotation());
}

void VirtualCamera::placeAt(const glm::vec3& worldPosition) {
  transform().setPosition(worldPosition);
  const glm::vec3 e = transform().eulerAngles();
  transform().setEulerAngles({e.x, e.y, 0});
}

CameraPose VirtualCamera::pose() const {
  return {transform().position(), transform().rotation(), fieldOfView_};
}

void VirtualCamera::solve(float dt, float aspect) {
  // At 180 degrees the tangent of the half angle has no bound, and at 0 the view has no size. A
  // lens of 60 degrees at aspect 2 gives halfTan (1.155, 0.577).
  const float fov = std::clamp(fieldOfView_, 0.01f, 179.0f);
  const float tanY = std::tan(glm::radians(fov) * 0.5f);
  const glm::vec2 halfTan(tanY * aspect, tanY);
  const bool exact = !settled_;
  settled_ = true;
  Transform& t = transform();
  glm::vec3 target;
  if (follow_.position(target))
    t.setPosition(body_.solve(t.position(), t.rotation(), target, halfTan, dt, exact));
  // Runs after the body stage, so the aim is worked out from the position just set.
  if (lookAt_.position(target))
    t.setRotation(aim_.solve(t.position(), t.rotation(), target, halfTan, dt, exact));
}

void VirtualCamera::remapRefs(const CloneMap& map) {
  map.remap(follow_.objectRef());
  map.remap(lookAt_.objectRef());
}

void VirtualCamera::onCreate() {
  number_ = world().module<VcamSystem>().nextCameraNumber();
}

void VirtualCamera::onEnable() {
  settled_ = false;
  world().module<VcamSystem>().add(this);
}

void VirtualCamera::onDisable() {
  if (auto* s = world().findModule<VcamSystem>()) s->remove(this);
}

}  // namespace engine
