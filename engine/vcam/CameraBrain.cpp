/*
 * Carries the pose of the live virtual camera to this object's transform and Camera. Each step
 * asks VcamSystem for the live camera, starts a cut or a blend when it has changed, then sends the
 * plain or mixed pose through apply(). That method also keeps the pose in output_, which is where
 * the next blend begins.
 */
#include "engine/vcam/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/vcam/VcamSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {
namespace {

float easeInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

CameraPose mixPoses(const CameraPose& a, const CameraPose& b, float t) {
  return {a.position + (b.position - a.position) * t, glm::slerp(a.rotation, b.rotation, t),
          a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

}  // namespace

void CameraBrain::setDefaultBlend(const CameraBlend& blend) {
  defaultBlend_ = blend;
  defaultBlend_.duration = std::max(0.0f, blend.duration);
}

float CameraBrain::blendWeight() const {
  // At a quarter of the duration the weight is 0.25 * 0.25 * (3 - 0.5), about 0.156.
  return blending_ && duration_ > 0 ? easeInOut(elapsed_ / duration_) : 1.0f;
}

void CameraBrain::step(float dt) {
  VirtualCamera* live = world().module<VcamSystem>().liveCamera();
  if (!live) {
    live_.reset();
    blending_ = false;
    return;
  }
  if (live != live_.get()) {
    VirtualCamera* previous = live_.get();
    live_ = Ref<VirtualCamera>(live);
    startBlend(previous, dt);
  } else if (blending_) {
    elapsed_ += dt;
  }
  // Checked on the frame of a switch too, so a dt at or past the duration lands directly on the
  // live pose.
  if (blending_ && elapsed_ >= duration_) blending_ = false;
  if (!blending_) {
    apply(live->pose());
    return;
  }
  VirtualCamera* from = from_.get();
  // An active source keeps moving during the blend; once it is gone or disabled, the pose stored
  // at the switch takes over.
  const CameraPose source = from && from->isActiveAndEnabled() ? from->pose() : fromPose_;
  apply(mixPoses(source, live->pose(), blendWeight()));
}

void CameraBrain::startBlend(VirtualCamera* previous, float dt) {
  const bool wasBlending = blending_;
  // Before anything has been shown there is no view to blend from, so the first live camera is cut
  // to.
  blending_ = hasOutput_ && defaultBlend_.style == BlendStyle::EaseInOut && defaultBlend_.duration > 0;
  if (!blending_) return;
  // A blend starts from what is on screen: the previous camera, or the frozen view of a blend cut short.
  from_ = wasBlending ? Ref<VirtualCamera>() : Ref<VirtualCamera>(previous);
  fromPose_ = output_;
  duration_ = defaultBlend_.duration;
  // The frame of the switch is the blend's first frame.
  elapsed_ = dt;
}

void CameraBrain::apply(const CameraPose& pose) {
  output_ = pose;
  hasOutput_ = true;
  Transform& t = transform();
  t.setPosition(pose.position);
  t.setRotation(pose.rotation);
  if (Camera* camera = gameObject().getComponent<Camera>()) camera->setFieldOfView(pose.fieldOfView);
}

void CameraBrain::onEnable() {
  world().module<VcamSystem>().add(this);
}

void CameraBrain::onDisable() {
  if (auto* s = world().findModule<VcamSystem>()) s->remove(this);
  live_.reset();
  blending_ = false;
}

}  // namespace engine
