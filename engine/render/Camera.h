#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Raycast.h"

namespace engine {

/// A perspective camera looking along its object's forward (+z) axis, x right and y up on screen.
/// The 3-D view draws through the main camera: the highest-depth active camera (ties go to the one
/// created first). Screen points are pixels of the world's screen with y counted from the BOTTOM
/// (as touches are); viewport points are 0..1 from the bottom-left. The z of a projected point is
/// its depth in world units along the camera's forward axis (negative behind the camera).
class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  /// The main camera of a world, or nullptr when no camera is active.
  static Camera* main(World& world);

  /// Vertical field of view in degrees; projections keep it within [0.01, 179].
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  /// Clip distances in world units; a near plane at or below 0 or a far plane not beyond it is
  /// refused with a log line.
  void setClipPlanes(float nearPlane, float farPlane);
  /// Cameras with a higher depth draw later; the highest is the main camera.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }

  /// Pixel size of the screen the camera draws to (the world's screen).
  int pixelWidth() const;
  int pixelHeight() const;
  /// Width over height of the screen.
  float aspect() const;
  /// Tangents of half the horizontal (x) and half the vertical (y) field of view.
  glm::vec2 halfFieldTangents() const;

  /// A world point in camera space: x right, y up, z the depth along the forward axis.
  glm::vec3 worldToCameraPoint(const glm::vec3& world) const;
  glm::vec3 cameraToWorldPoint(const glm::vec3& local) const;
  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  /// The world point at viewport (or screen) x, y and depth z.
  glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  /// The ray from the camera through a viewport (or screen) point, for taps and ray casts.
  Ray viewportPointToRay(const glm::vec2& viewport) const;
  Ray screenPointToRay(const glm::vec2& pixelBottomUp) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 5000;
  float depth_ = 0;
};

}  // namespace engine
