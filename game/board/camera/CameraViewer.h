#pragma once

#include <glm/glm.hpp>

#include "board/camera/CameraRig.h"
#include "engine/vcam/CameraBrain.h"

class GameScene;

/// The board's camera rig: four virtual cameras, a two-level view pivot and nine framings
/// (`cameraState`), switched by the start operations. In its late step it applies the player's
/// fingers to the current framing (pan, pinch or wheel zoom by field of view, orbit, cannon aim)
/// with inertia and bounds. Velocities are amounts per frame and decay by a fixed factor per frame,
/// whatever the frame's length; only the cog-sound timer counts seconds.
class CameraViewer : public CameraRig<4> {
  ENGINE_COMPONENT(CameraViewer)

 public:

  static constexpr float VCAM_CAMERA_DISTANCE_MAX = 300;
  static constexpr float VCAM_CAMERA_EULER_ANGLES_X_MAX = 80;
  static constexpr float VCAM_CAMERA_EULER_ANGLES_X_MIN = 10;
  static constexpr float VCAM_CAMERA_EULER_ANGLES_X_INIT = 20;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_MAX = 50;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_MAXMAX = 55;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_MIN = 2;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_MINMIN = 1;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_INIT = 18;
  static constexpr float VCAM_CAMERA_FIELD_OF_VIEW_CANNON = 30;
  static constexpr float VCAM_X_MIN = -600;
  static constexpr float VCAM_X_MAX = 620;
  static constexpr float VCAM_X_MINMIN = -620;
  static constexpr float VCAM_X_MAXMAX = 640;
  static constexpr float VCAM_Z_MIN = -440;
  static constexpr float VCAM_Z_MAX = 660;
  static constexpr float VCAM_Z_MINMIN = -460;
  static constexpr float VCAM_Z_MAXMAX = 680;
  static constexpr float VCAM_TRAIN_FIELD_OF_VIEW_MAX = 10;
  static constexpr float VCAM_TRAIN_FIELD_OF_VIEW_MAXMAX = 15;
  static constexpr float VCAM_TRAIN_FIELD_OF_VIEW_MIN = 2;
  static constexpr float VCAM_TRAIN_FIELD_OF_VIEW_MINMIN = 1;
  static constexpr float VCAM_TRAIN_FIELD_OF_VIEW_INIT = 8;
  static constexpr float HAGURUMA_KIRIKIRI_INTERVAL = 1.12f;
  /// Zoom velocity (degrees of field of view per frame) that one wheel step adds.
  static constexpr float WHEEL_ZOOM_STEP = 0.25f;

  /// The board scene (main-UI layer, gold-whale state, header, footer and cannon are read).
  engine::Ref<GameScene> gameScene;
  /// Virtual cameras 1 to 4 (`virtualCameras`): follow, look, event, second event; `cameraState`
  /// is the framing, 0 to 8.
  engine::Ref<engine::CameraBrain> brain;
  /// Pan velocity, pivot-local units per frame.
  glm::vec3 cameraPositionControl{0};
  /// Zoom velocity, degrees of field of view per frame.
  float cameraFieldOfViewControl = 0;
  /// Seconds since the cog sound last started while aiming the cannon.
  float hagurumaKirikiriTime = 0;
  float diceEulerAnglesX = VCAM_CAMERA_EULER_ANGLES_X_INIT;
  float diceEulerAnglesY = 0;
  float other1EulerAnglesX = 30;
  float other1EulerAnglesY = 0;
  float other2EulerAnglesX = 30;
  float other2EulerAnglesY = 0;
  /// The live field of view remembered when the item close-up starts.
  float cameraFieldOfViewKioku = 0;

  CameraViewer() { viewFollowEulerAnglesX = viewLookEulerAnglesX = VCAM_CAMERA_EULER_ANGLES_X_INIT; }

  /// Framing 0 (follow view on camera 1) or, with lookAt, 1 (look-at view on camera 2).
  bool startFollowView(engine::GameObject* targetTransform, bool lookAt, float fieldOfViewTemp,
                       engine::BlendStyle blend);
  /// The board's own view: framing 0 on the view pivot, eased in, at the initial pitch and unturned.
  void startFollowViewInit(float fieldOfViewTemp = VCAM_CAMERA_FIELD_OF_VIEW_INIT);
  /// Framing 2: camera 2 behind the cannon, aimed by horizontal drags.
  bool startFollowCannon(engine::GameObject* targetTransform, engine::BlendStyle blend);
  /// Framing 3: camera 3 follows the first die.
  bool startFollowDice(engine::GameObject* targetTransform, engine::BlendStyle blend);
  /// Framing 4: a close-up of an item on camera 3; remembers the field of view shown before.
  bool startFollowItem(engine::GameObject* targetTransform, engine::BlendStyle blend);
  /// Framing 5: camera 3 on a target, starting from the live camera's pose.
  bool startFollowOther1(engine::GameObject* targetTransform, float fieldOfViewTemp,
                         engine::BlendStyle blend);
  /// Framing 6: camera 4 on a target, starting from the live camera's pose.
  bool startFollowOther2(engine::GameObject* targetTransform, float fieldOfViewTemp,
                         engine::BlendStyle blend);
  /// Framing 7: camera 2 orbits the train at the customise zoom.
  bool startFollowTrainCustom(engine::GameObject* targetTransform, engine::BlendStyle blend);
  /// Framing 8: camera 3 on the gold whale.
  bool startFollowSkill2(engine::GameObject* targetTransform, float fieldOfViewTemp,
                         engine::BlendStyle blend);

  /// Event camera (camera 3) angles of the dice and other-1 framings.
  void setDiceEulerAnglesX(float value);
  void setDiceEulerAnglesY(float value);
  void setOther1EulerAnglesX(float value);
  void setOther1EulerAnglesY(float value);
  /// Second event camera (camera 4) angles.
  void setOther2EulerAnglesX(float value);
  void setOther2EulerAnglesY(float value);
  /// Camera 3's field of view (for zooms the caller animates).
  void setOther1FieldOfView(float fieldOfViewTemp);
  /// Screen point x or y (0..1 from the top-left) of the live camera's body and aim stages.
  void setScreenX(float screenXTemp);
  void setScreenY(float screenYTemp);

  /// The live camera, 1.0 to 4.0: the first whose priority is strictly above all before it
  /// (starting from 1), so ties go to the lower number.
  float getLiveCameraNo() const;
  /// The live camera's field of view in degrees.
  float getCameraFieldOfView() const;
  float getCameraFieldOfViewKioku() const { return cameraFieldOfViewKioku; }
  /// The live camera's follow target, or nullptr.
  engine::GameObject* getFollowTarget() const;
  /// Control flag on and the main-UI layer is the pointer system's current selection.
  bool getCameraControlEnable() const;

 protected:
  void onLateUpdate() override;

 private:
  void makeLive(int number, engine::BlendStyle blend);
  void frame(int number, engine::GameObject* target, float fieldOfView, float distance, glm::vec2 screen);

  bool wheelControl() const;
  void gameSceneGestureEnd();
  void followViewUpdate();
  void applyPanBounds();
  void lookViewUpdate(float dragFactor, float softMax, float hardMax);
  void cannonUpdate();
  /// The cannon's drag: horizontal only, with the cog sound at most once per interval.
  void cannonControl();
  void zoomUpdate(engine::VirtualCamera& camera, float softMax, float hardMax, float softMin, float hardMin);
};
