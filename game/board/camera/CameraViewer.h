#pragma once

#include <array>

#include <glm/glm.hpp>

#include "board/camera/CameraGesture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/vcam/CameraBrain.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

class GameScene;

/// The board's camera rig: four virtual cameras, a two-level view pivot and nine framings
/// (`cameraState`), switched by the start operations. In its late step it applies the player's
/// fingers to the current framing (pan, pinch or wheel zoom by field of view, orbit, cannon aim)
/// with inertia and bounds. Velocities are amounts per frame and decay by a fixed factor per frame,
/// whatever the frame's length; only the cog-sound timer counts seconds.
class CameraViewer : public engine::Component {
  ENGINE_COMPONENT(CameraViewer)

 public:
  using State = CameraGesture::State;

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
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::CameraBrain> brain;
  /// Virtual cameras 1 to 4 at index 0 to 3: follow, look, event, second event.
  std::array<engine::Ref<engine::VirtualCamera>, 4> virtualCameras;
  /// The view pivot: the parent carries the follow view's yaw, the child's local position is the pan.
  engine::Ref<engine::GameObject> cameraViewParent;
  engine::Ref<engine::GameObject> cameraViewChild;

  /// The finger lists and the gesture state (`touchPosition`, `nowState`).
  CameraGesture gesture;
  /// Player control allowed; set by the board, never by the rig.
  bool cameraControlFlg = false;
  /// The current framing, 0 to 8.
  int cameraState = 0;
  /// Pan velocity, pivot-local units per frame.
  glm::vec3 cameraPositionControl{0};
  /// Orbit velocity, degrees per frame (x pitch, y yaw).
  glm::vec3 cameraRotationControl{0};
  /// Zoom velocity, degrees of field of view per frame.
  float cameraFieldOfViewControl = 0;
  /// Seconds since the cog sound last started while aiming the cannon.
  float hagurumaKirikiriTime = 0;
  float viewFollowEulerAnglesX = VCAM_CAMERA_EULER_ANGLES_X_INIT;
  float viewFollowEulerAnglesY = 0;
  float viewLookEulerAnglesX = VCAM_CAMERA_EULER_ANGLES_X_INIT;
  float viewLookEulerAnglesY = 0;
  float diceEulerAnglesX = VCAM_CAMERA_EULER_ANGLES_X_INIT;
  float diceEulerAnglesY = 0;
  float other1EulerAnglesX = 30;
  float other1EulerAnglesY = 0;
  float other2EulerAnglesX = 30;
  float other2EulerAnglesY = 0;
  /// The live field of view remembered when the item close-up starts.
  float cameraFieldOfViewKioku = 0;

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

  /// Follow pitch (camera 1) in degrees.
  void setViewFollowEulerAnglesX(float value);
  /// View yaw (the pivot parent) in degrees; the viewed point stays put.
  void setViewFollowEulerAnglesY(float value);
  /// Look camera (camera 2) pitch and yaw in degrees.
  void setViewLookEulerAnglesX(float value);
  void setViewLookEulerAnglesY(float value);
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
  int getCameraState() const { return cameraState; }
  /// The live camera's follow target, or nullptr.
  engine::GameObject* getFollowTarget() const;
  void setCameraControlEnable(bool enable) { cameraControlFlg = enable; }
  /// Control flag on and the main-UI layer is the pointer system's current selection.
  bool getCameraControlEnable() const;

 protected:
  void onLateUpdate() override;

 private:
  engine::VirtualCamera& vcam(int number) const;
  void makeLive(int number, engine::BlendStyle blend);
  void frame(int number, engine::GameObject* target, float fieldOfView, float distance, glm::vec2 screen);
  void setLocalAngles(int number, float pitch, float yaw);
  void setLocalPitch(int number, float pitch);
  void setLocalYaw(int number, float yaw);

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
