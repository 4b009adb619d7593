#pragma once

#include <glm/glm.hpp>

#include "board/camera/CameraRig.h"

class PenguinGetScene;

/// The minigame's camera rig: three virtual cameras over a two-level view pivot. The follow view
/// (state 0) pans the pivot within a disc around the field's centre and zooms by camera distance;
/// the look view (state 1) orbits its target. Velocities are amounts per frame that decay by a
/// fixed factor per frame, whatever the frame's length.
class PenguinGetSceneCameraViewer : public CameraRig<3> {
  ENGINE_COMPONENT(PenguinGetSceneCameraViewer)

 public:

  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAX = 200;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAXMAX = 210;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MIN = 20;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MINMIN = 10;
  static constexpr float CAMERA_VIEW_CHILD_MOVE_HANKEI_MAX = 19 + 20;
  static constexpr float CAMERA_VIEW_CHILD_MOVE_HANKEI_MAXMAX = 19 + 25;
  /// Zoom velocity (distance units per frame) that one mouse-wheel step adds.
  static constexpr float WHEEL_ZOOM_STEP = 2;
  /// Vertical field of view (degrees) of the three cameras on a screen of the stage's proportions
  /// (640 x 1120) or wider.
  static constexpr float FIELD_OF_VIEW = 38;

  /// The vertical field of view (degrees) for a screen of this width / height: on screens taller
  /// than the stage it widens so that the cameras see as far sideways as on the stage, and the
  /// ice field keeps its place between the screen's sides.
  static float fieldOfViewFor(float aspect);

  /// Virtual cameras 1 to 3 (`virtualCameras`): follow, look, spare.
  engine::Ref<PenguinGetScene> penguinGetScene;
  /// Pan velocity, pivot-local units per frame.
  glm::vec3 cameraPositionControl{0};
  /// Zoom velocity, distance units per frame.
  float cameraDistanceControl = 0;

  /// State 0 (follow view on camera 1) or, with lookAt, state 1 (look view on camera 2), at a
  /// camera distance; the target is framed at (0.5, 0.4).
  bool startFollowView(engine::GameObject* targetTransform, bool lookAt, float cameraDistanceTemp);
  /// Control on, the touch layer's background selected and no lure held.
  bool getCameraControlEnable() const;
  /// The body distance of the live one of cameras 1 and 2.
  float getCameraDistance() const;

 protected:
  void onCreate() override;
  void onLateUpdate() override;

 private:
  void followViewUpdate();
  void lookViewUpdate();
  void distanceUpdate(engine::VirtualCamera& camera);
  /// A mouse has no pinch: its wheel zooms while the camera may be moved, or before any press.
  void wheelZoom();
};
