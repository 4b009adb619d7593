/*
 * Switches the board between framings by preparing one of four virtual cameras and then raising
 * its priority above the others. A start operation sets the targets, lens and screen point through
 * frame, calls makeLive and records cameraState, which the late step uses to choose its per-frame
 * work. The live camera is not stored: the getters and the screen setters work it out from the
 * priorities. Camera 3 serves several framings, so what one of them leaves on it lasts until
 * another overwrites it.
 */
#include "board/camera/CameraViewer.h"

#include "board/hud/UILayerController.h"
#include "board/scene/GameScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

// Only the style of the brain's default blend changes; its duration is kept. The style is set
// before the priorities, so it is in place when the live camera changes. Without a brain the
// priorities still switch.
void CameraViewer::makeLive(int number, engine::BlendStyle blend) {
  if (engine::CameraBrain* b = brain.get()) b->setDefaultBlend({blend, b->defaultBlend().duration});
  CameraRig::makeLive(number);
}

void CameraViewer::frame(int number, engine::GameObject* target, float fieldOfView, float distance,
                         glm::vec2 screen) {
  engine::VirtualCamera& v = vcam(number);
  v.follow().set(target);
  v.lookAt().set(target);
  v.setFieldOfView(fieldOfView);
  v.setCameraDistance(distance);
  setScreen(v, screen);
}

bool CameraViewer::startFollowView(engine::GameObject* targetTransform, bool lookAt, float fieldOfViewTemp,
                                   engine::BlendStyle blend) {
  // The event cameras let go of their targets, so they stop tracking once the follow or look view
  // takes over.
  for (int n : {3, 4}) {
    vcam(n).follow().clear();
    vcam(n).lookAt().clear();
  }
  const int number = lookAt ? 2 : 1;
  if (lookAt) {
    // Starting from camera 1's pose keeps the pitch of the follow view; only the yaw is then reset
    // to 0.
    vcam(2).copyPoseFrom(vcam(1));
    viewLookEulerAnglesY = 0;
    setLocalYaw(2, 0);
  } else {
    vcam(1).copyPoseFrom(vcam(2));
    // The setter turns the pivot parent but holds the child's world position, so the spot the
    // player has panned to is kept.
    setViewFollowEulerAnglesY(0);
  }
  frame(number, targetTransform, fieldOfViewTemp, VCAM_CAMERA_DISTANCE_MAX, kCentre);
  makeLive(number, blend);
  cameraState = lookAt ? 1 : 0;
  return true;
}

void CameraViewer::startFollowViewInit(float fieldOfViewTemp) {
  startFollowView(cameraViewChild.get(), false, fieldOfViewTemp, engine::BlendStyle::EaseInOut);
  setViewFollowEulerAnglesX(VCAM_CAMERA_EULER_ANGLES_X_INIT);
  setViewFollowEulerAnglesY(0);
}

bool CameraViewer::startFollowCannon(engine::GameObject* targetTransform, engine::BlendStyle blend) {
  const auto aimBehind = [&](int number) {
    // The target's rotation goes in first because it would overwrite the pitch set next. With no
    // target the camera keeps its present rotation and only the pitch is fixed. Screen y 0.7 puts
    // the target below the middle, as 0 is the top.
    if (targetTransform) vcam(number).transform().setRotation(targetTransform->transform().rotation());
    setLocalPitch(number, VCAM_CAMERA_EULER_ANGLES_X_INIT);
    frame(number, targetTransform, VCAM_CAMERA_FIELD_OF_VIEW_CANNON, 40, {0.5f, 0.7f});
  };
  // When the follow view outranks camera 2, camera 1 is given the cannon framing as well, and
  // camera 2 takes its pose from there.
  if (vcam(1).priority() > vcam(2).priority()) {
    aimBehind(1);
    vcam(2).copyPoseFrom(vcam(1));
  }
  aimBehind(2);
  makeLive(2, blend);
  cameraState = 2;
  return true;
}

bool CameraViewer::startFollowDice(engine::GameObject* targetTransform, engine::BlendStyle blend) {
  frame(3, targetTransform, VCAM_CAMERA_FIELD_OF_VIEW_CANNON, 60, kCentre);
  for (engine::ScreenZones* z : {&vcam(3).body().zones, &vcam(3).aim().zones}) {
    z->deadZoneWidth = z->deadZoneHeight = 0.1f;
    z->softZoneWidth = z->softZoneHeight = 1;
  }
  makeLive(3, blend);
  cameraState = 3;
  return true;
}

namespace {

void lockZones(engine::VirtualCamera& v) {
  for (engine::ScreenZones* z : {&v.body().zones, &v.aim().zones})
    z->deadZoneWidth = z->deadZoneHeight = z->softZoneWidth = z->softZoneHeight = 0;
}

}  // namespace

bool CameraViewer::startFollowItem(engine::GameObject* targetTransform, engine::BlendStyle blend) {
  // Read before frame and makeLive: camera 3 may already be the live one, and afterwards the
  // getter would return the close-up's 5.
  cameraFieldOfViewKioku = getCameraFieldOfView();
  frame(3, targetTransform, 5, VCAM_CAMERA_DISTANCE_MAX, kCentre);
  // Clears the dead and soft zones that the dice framing leaves on this shared camera.
  lockZones(vcam(3));
  makeLive(3, blend);
  cameraState = 4;
  return true;
}

bool CameraViewer::startFollowOther1(engine::GameObject* targetTransform, float fieldOfViewTemp,
                                     engine::BlendStyle blend) {
  const int live = static_cast<int>(getLiveCameraNo());
  // If camera 3 is already live it simply keeps its own pose; otherwise it starts where the live
  // camera stands, for example at camera 2's pose when that has priority 11.
  if (live != 3) vcam(3).copyPoseFrom(vcam(live));
  frame(3, targetTransform, fieldOfViewTemp, VCAM_CAMERA_DISTANCE_MAX, kCentre);
  lockZones(vcam(3));
  makeLive(3, blend);
  cameraState = 5;
  return true;
}

bool CameraViewer::startFollowOther2(engine::GameObject* targetTransform, float fieldOfViewTemp,
                                     engine::BlendStyle blend) {
  const int live = static_cast<int>(getLiveCameraNo());
  if (live != 4) vcam(4).copyPoseFrom(vcam(live));
  frame(4, targetTransform, fieldOfViewTemp, VCAM_CAMERA_DISTANCE_MAX, kCentre);
  makeLive(4, blend);
  cameraState = 6;
  return true;
}

bool CameraViewer::startFollowTrainCustom(engine::GameObject* targetTransform, engine::BlendStyle blend) {
  vcam(2).copyPoseFrom(vcam(1));
  // Screen y 0.2 places the train in the upper part of the picture.
  frame(2, targetTransform, VCAM_TRAIN_FIELD_OF_VIEW_INIT, VCAM_CAMERA_DISTANCE_MAX, {0.5f, 0.2f});
  makeLive(2, blend);
  cameraState = 7;
  return true;
}

bool CameraViewer::startFollowSkill2(engine::GameObject* targetTransform, float fieldOfViewTemp,
                                     engine::BlendStyle blend) {
  // Camera 1 is released before its pose is copied, and it stays without a target until a start
  // operation frames it again.
  vcam(1).follow().clear();
  vcam(1).lookAt().clear();
  vcam(3).copyPoseFrom(vcam(1));
  setViewFollowEulerAnglesY(0);
  frame(3, targetTransform, fieldOfViewTemp, VCAM_CAMERA_DISTANCE_MAX, kCentre);
  makeLive(3, blend);
  cameraState = 8;
  return true;
}

// The field matters as much as the transform: in framing 3 the late step writes both stored angles
// back to camera 3 each frame, so an angle set on the transform alone would not last.
void CameraViewer::setDiceEulerAnglesX(float value) {
  diceEulerAnglesX = value;
  setLocalPitch(3, value);
}

void CameraViewer::setDiceEulerAnglesY(float value) {
  diceEulerAnglesY = value;
  setLocalYaw(3, value);
}

// Uses camera 3 like the dice setters but has its own field, which the late step applies in
// framing 5.
void CameraViewer::setOther1EulerAnglesX(float value) {
  other1EulerAnglesX = value;
  setLocalPitch(3, value);
}

void CameraViewer::setOther1EulerAnglesY(float value) {
  other1EulerAnglesY = value;
  setLocalYaw(3, value);
}

void CameraViewer::setOther2EulerAnglesX(float value) {
  other2EulerAnglesX = value;
  setLocalPitch(4, value);
}

void CameraViewer::setOther2EulerAnglesY(float value) {
  other2EulerAnglesY = value;
  setLocalYaw(4, value);
}

void CameraViewer::setOther1FieldOfView(float fieldOfViewTemp) {
  vcam(3).setFieldOfView(fieldOfViewTemp);
}

// Affects the camera that is live at the time of the call, so call it after the start operation,
// whose frame call sets the screen point anew.
void CameraViewer::setScreenX(float screenXTemp) {
  engine::VirtualCamera& v = vcam(static_cast<int>(getLiveCameraNo()));
  v.body().zones.screenX = v.aim().zones.screenX = screenXTemp;
}

void CameraViewer::setScreenY(float screenYTemp) {
  engine::VirtualCamera& v = vcam(static_cast<int>(getLiveCameraNo()));
  v.body().zones.screenY = v.aim().zones.screenY = screenYTemp;
}

float CameraViewer::getLiveCameraNo() const {
  // Starting at the idle priority means that camera 1 is reported when no camera has been raised.
  int best = kIdlePriority;
  float live = 1;
  for (int n = 1; n <= 4; ++n)
    if (vcam(n).priority() > best) {
      best = vcam(n).priority();
      live = static_cast<float>(n);
    }
  return live;
}

float CameraViewer::getCameraFieldOfView() const {
  return vcam(static_cast<int>(getLiveCameraNo())).fieldOfView();
}

engine::GameObject* CameraViewer::getFollowTarget() const {
  return vcam(static_cast<int>(getLiveCameraNo())).followTarget();
}

bool CameraViewer::getCameraControlEnable() const {
  if (!cameraControlFlg) return false;
  const GameScene* scene = gameScene.get();
  const UILayerController* layer = scene ? scene->uiLayerController.get() : nullptr;
  // An unset background has to be refused here, or it would compare equal to an empty selection
  // below and turn control on with nothing selected.
  if (!layer || !layer->mainUI_bg) return false;
  const auto* ui = world().findModule<engine::UiSystem>();
  return ui && ui->currentSelected() == layer->mainUI_bg.get();
}
