#pragma once

#include "engine/core/Component.h"
#include "engine/vcam/Framing.h"

namespace engine {

class VirtualCamera;

/// How the brain moves to a newly live virtual camera.
enum class BlendStyle { Cut, EaseInOut };

/// A blend style and its length in seconds (a cut ignores the length).
struct CameraBlend {
  BlendStyle style = BlendStyle::EaseInOut;
  float duration = 1;
};

/// Drives the Camera on its object from the live virtual camera, every frame after the late steps
/// and tweens. When another camera becomes live it cuts, or blends position, rotation and field of
/// view with an ease in-out from the view shown at that moment, using the default blend as it is
/// when the switch happens. Without a live virtual camera the camera is left as it is.
class CameraBrain : public Component {
  ENGINE_COMPONENT(CameraBrain)

 public:
  CameraBrain() = default;
  /// A copy takes the default blend, not what the original is showing.
  CameraBrain(const CameraBrain& other) : Component(other), defaultBlend_(other.defaultBlend_) {}

  const CameraBlend& defaultBlend() const { return defaultBlend_; }
  /// A negative duration is taken as 0 (a cut).
  void setDefaultBlend(const CameraBlend& blend);

  /// The virtual camera the brain is showing or blending to; nullptr when none is active.
  VirtualCamera* liveCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  /// Eased share (0..1) of the blend done; 1 when not blending.
  float blendWeight() const;
  /// The pose the brain gave the camera last.
  const CameraPose& output() const { return output_; }

  /// Picks the live camera and moves the camera for a frame of dt seconds (the virtual-camera
  /// system calls it).
  void step(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void startBlend(VirtualCamera* previous, float dt);
  void apply(const CameraPose& pose);

  CameraBlend defaultBlend_;
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;  // the camera blended from, while it lives
  CameraPose fromPose_;      // the view blended from, if that camera is gone or was mid-blend
  float elapsed_ = 0;
  float duration_ = 0;
  bool blending_ = false;
  bool hasOutput_ = false;
  CameraPose output_;
};

}  // namespace engine
