#pragma once

#include <array>

#include <glm/glm.hpp>

#include "board/camera/CameraGesture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

class PenguinGetScene;

/// The minigame's camera rig: three virtual cameras over a two-level view pivot. The follow view
/// (state 0) pans the pivot within a disc around the field's centre and zooms by camera distance;
/// the look view (state 1) orbits its target. Velocities are amounts per frame that decay by a
/// fixed factor per frame, whatever the frame's length.
class PenguinGetSceneCameraViewer : public engine::Component {
  ENGINE_COMPONENT(PenguinGetSceneCameraViewer)

 public:
  using State = CameraGesture::State;

  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAX = 200;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAXMAX = 210;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MIN = 20;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MINMIN = 10;
  static constexpr float CAMERA_VIEW_CHILD_MOVE_HANKEI_MAX = 19 + 20;
  static constexpr float CAMERA_VIEW_CHILD_MOVE_HANKEI_MAXMAX = 19 + 25;
  /// Zoom velocity (distance units per frame) that one mouse-wheel step adds.
  static constexpr float WHEEL_ZOOM_STEP = 2;

  engine::Ref<PenguinGetScene> penguinGetScene;
  engine::Ref<engine::Camera> mainCamera;
  /// Virtual cameras 1 to 3 at index 0 to 2: follow, look, spare.
  std::array<engine::Ref<engine::VirtualCamera>, 3> virtualCameras;
  engine::Ref<engine::GameObject> cameraViewParent;
  engine::Ref<engine::GameObject> cameraViewChild;

  CameraGesture gesture;
  bool cameraControlFlg = false;
  int cameraState = 0;
  /// Pan velocity, pivot-local units per frame.
  glm::vec3 cameraPositionControl{0};
  /// Orbit velocity, degrees per frame.
  glm::vec3 cameraRotationControl{0};
  /// Zoom velocity, distance units per frame.
  float cameraDistanceControl = 0;
  float viewFollowEulerAnglesX = 40;
  float viewFollowEulerAnglesY = 0;
  float viewLookEulerAnglesX = 40;
  float viewLookEulerAnglesY = 0;

  /// State 0 (follow view on camera 1) or, with lookAt, state 1 (look view on camera 2), at a
  /// camera distance; the target is framed at (0.5, 0.4).
  bool startFollowView(engine::GameObject* targetTransform, bool lookAt, float cameraDistanceTemp);
  void setViewFollowEulerAnglesX(float value);
  /// The pivot parent's yaw; the pivot child keeps its world position.
  void setViewFollowEulerAnglesY(float value);
  void setViewLookEulerAnglesX(float value);
  void setViewLookEulerAnglesY(float value);
  /// Control on, the touch layer's background selected and no lure held.
  bool getCameraControlEnable() const;
  void setCameraControlEnable(bool enable) { cameraControlFlg = enable; }
  int getCameraState() const { return cameraState; }
  /// The body distance of the live one of cameras 1 and 2.
  float getCameraDistance() const;

 protected:
  void onCreate() override;
  void onLateUpdate() override;

 private:
  engine::VirtualCamera& vcam(int number) const;
  void setLocalAngles(int number, float pitch, float yaw);
  void followViewUpdate();
  void lookViewUpdate();
  void distanceUpdate(engine::VirtualCamera& camera);
  /// A mouse has no pinch: its wheel zooms while the camera may be moved, or before any press.
  void wheelZoom();
};
