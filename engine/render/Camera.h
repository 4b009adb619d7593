#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A perspective camera looking along its object's forward (+z) axis. The 3-D view draws through
/// the highest-depth active camera (the main camera).
class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  /// Vertical field of view in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  void setClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }
  /// Cameras with a higher depth draw later; the highest is the main camera.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 5000;
  float depth_ = 0;
};

}  // namespace engine
