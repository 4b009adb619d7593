/*
 * Runs the current framing once per late step, chosen by cameraState. Framings 0, 1, 2 and 7 take
 * player input: gestures and the wheel change a velocity, the velocity decays, it moves the view,
 * and then limits are applied. The remaining framings write fixed or stored angles back to their
 * camera. Losing control stops new gestures but not the motion, which runs on until it has
 * decayed. The velocities are fields shared by the framings, so a switch does not reset them.
 */
#include "board/camera/CameraViewer.h"

#include <algorithm>

#include "app/SoundManager.h"
#include "board/hud/UILayerController.h"
#include "board/scene/GameScene.h"
#include "board/world/Cannon.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

// Per-frame factors, applied whatever the frame's length.
constexpr float kDecay = 0.88f;
constexpr float kSpring = 0.1f;
constexpr float kPinchZoom = 0.02f;
constexpr float kPanDrag = 0.025f;
// Negative, so that multiplying it by a coordinate gives a pull towards zero from either side.
constexpr float kBoundPull = -0.00015f;
constexpr const char* kCogSound = "歯車の音_キリキリ";

}  // namespace

void CameraViewer::onLateUpdate() {
  switch (cameraState) {
    case 0:
      followViewUpdate();
      break;
    case 1:
      lookViewUpdate(0.03f, VCAM_CAMERA_FIELD_OF_VIEW_MAX, VCAM_CAMERA_FIELD_OF_VIEW_MAXMAX);
      break;
    case 2:
      cannonUpdate();
      break;
    case 3:
      setLocalAngles(3, diceEulerAnglesX, diceEulerAnglesY);
      break;
    case 4:
      setLocalAngles(3, VCAM_CAMERA_EULER_ANGLES_X_INIT, 0);
      break;
    case 5:
      setLocalAngles(3, other1EulerAnglesX, other1EulerAnglesY);
      break;
    case 6:
      setLocalAngles(4, other2EulerAnglesX, other2EulerAnglesY);
      break;
    case 7:
      // Shares the orbit code with framing 1, but with a stronger drag and a narrower zoom: soft
      // limit 10 and hard limit 15 instead of 50 and 55.
      lookViewUpdate(0.1f, VCAM_TRAIN_FIELD_OF_VIEW_MAX, VCAM_TRAIN_FIELD_OF_VIEW_MAXMAX);
      break;
    case 8:
      setLocalAngles(3, VCAM_CAMERA_EULER_ANGLES_X_INIT, 0);
      break;
    default:
      break;
  }
}

bool CameraViewer::wheelControl() const {
  // A mouse wheel has no press to select the main-UI layer; before any press it still zooms.
  if (getCameraControlEnable()) return true;
  const auto* ui = world().findModule<engine::UiSystem>();
  // Applies only while nothing at all is selected; with some other element selected the wheel does
  // not zoom. The scene's control flag is still required.
  return cameraControlFlg && ui && ui->currentSelected() == nullptr;
}

void CameraViewer::gameSceneGestureEnd() {
  GameScene* scene = gameScene.get();
  if (!scene || scene->skill2Event < 2) return;
  // A pan or a pinch ends the gold-whale presentation.
  scene->skill2EventCut();
}

void CameraViewer::followViewUpdate() {
  engine::VirtualCamera& cam = vcam(1);
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    gesture.update(
        input,
        [&](glm::vec2 delta) {
          // Scaling by the field of view makes panning slower when zoomed in: a delta of 10 adds
          // 0.25 at 50 degrees but only 0.09 at 18.
          const glm::vec2 d = delta * (cam.fieldOfView() / VCAM_CAMERA_FIELD_OF_VIEW_MAX * kPanDrag);
          // Vertical drag becomes motion along z, and y stays 0 so that panning never changes the
          // pivot's height.
          cameraPositionControl = {cameraPositionControl.x + d.x, 0, cameraPositionControl.z + d.y};
          gameSceneGestureEnd();
        },
        [&](float newDistance, float oldDistance) {
          cameraPositionControl.x = cameraPositionControl.y = 0;
          // A pinch replaces the zoom velocity instead of adding to it. Spreading the fingers by
          // 100 gives 2, and as springZoom subtracts the velocity, the field of view narrows.
          cameraFieldOfViewControl = (newDistance - oldDistance) * kPinchZoom;
          gameSceneGestureEnd();
        });
  }
  // Wheel steps add up, unlike a pinch. A delta of 1 adds 0.25, which moves the zoom by 0.22 in
  // the first frame and by about 1.8 degrees in all as it decays, away from the limits.
  if (wheelControl() && input.wheelDelta() != 0)
    cameraFieldOfViewControl += input.wheelDelta() * WHEEL_ZOOM_STEP;
  // Turned before the pan is applied, because the child's local offset is measured along the
  // parent's axes. This way a drag moves along the view's own directions whatever its yaw.
  cameraViewParent->transform().setLocalEulerAngles({0, viewFollowEulerAnglesY, 0});
  cameraPositionControl *= kDecay;
  setLocalAngles(1, viewFollowEulerAnglesX, viewFollowEulerAnglesY);
  engine::Transform& child = cameraViewChild->transform();
  child.setLocalPosition(child.localPosition() + cameraPositionControl);
  applyPanBounds();
  zoomUpdate(cam, VCAM_CAMERA_FIELD_OF_VIEW_MAX, VCAM_CAMERA_FIELD_OF_VIEW_MAXMAX,
             VCAM_CAMERA_FIELD_OF_VIEW_MIN, VCAM_CAMERA_FIELD_OF_VIEW_MINMIN);
}

void CameraViewer::applyPanBounds() {
  engine::Transform& child = cameraViewChild->transform();
  glm::vec3 p = child.localPosition();
  // The pull waits until no finger is down, so a drag can hold the view between the soft and hard
  // bounds. At x 630 the velocity becomes 10 * 630 * -0.00015 = -0.945, and at x -610 it becomes
  // +0.915; the next frame decays it and moves the pivot back.
  if (world().module<engine::Input>().touchCount() == 0) {
    // Outside the soft bounds a spring replaces the inertia, stronger the further out.
    if (p.x > VCAM_X_MAX)
      cameraPositionControl.x = (p.x - VCAM_X_MAX) * p.x * kBoundPull;
    else if (p.x < VCAM_X_MIN)
      cameraPositionControl.x = (VCAM_X_MIN - p.x) * p.x * kBoundPull;
    if (p.z > VCAM_Z_MAX)
      cameraPositionControl.z = (p.z - VCAM_Z_MAX) * p.z * kBoundPull;
    else if (p.z < VCAM_Z_MIN)
      cameraPositionControl.z = (VCAM_Z_MIN - p.z) * p.z * kBoundPull;
  }
  // The hard bounds hold with fingers down too.
  p.x = std::clamp(p.x, VCAM_X_MINMIN, VCAM_X_MAXMAX);
  p.z = std::clamp(p.z, VCAM_Z_MINMIN, VCAM_Z_MAXMAX);
  child.setLocalPosition(p);
}

void CameraViewer::zoomUpdate(engine::VirtualCamera& camera, float softMax, float hardMax, float softMin,
                              float hardMin) {
  // The decay comes first because springZoom may replace the velocity through its reference. At 54
  // with a soft maximum of 50 and no fingers down, the velocity becomes 0.4 and the new value is
  // 53.6.
  cameraFieldOfViewControl *= kDecay;
  camera.setFieldOfView(springZoom(camera.fieldOfView(), cameraFieldOfViewControl,
                                   world().module<engine::Input>().touchCount(), softMin, softMax, hardMin, hardMax,
                                   kSpring));
}

void CameraViewer::lookViewUpdate(float dragFactor, float softMax, float hardMax) {
  engine::VirtualCamera& cam = vcam(2);
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    gesture.update(
        input,
        [&](glm::vec2 delta) {
          orbitBy(delta * (cam.fieldOfView() / VCAM_CAMERA_FIELD_OF_VIEW_MAX * dragFactor));
        },
        [&](float newDistance, float oldDistance) {
          cameraPositionControl.x = cameraPositionControl.y = 0;
          cameraFieldOfViewControl = (newDistance - oldDistance) * kPinchZoom;
        });
  }
  if (wheelControl() && input.wheelDelta() != 0)
    cameraFieldOfViewControl += input.wheelDelta() * WHEEL_ZOOM_STEP;
  cameraRotationControl *= kDecay;
  cam.transform().rotate(cameraRotationControl, engine::Space::Self);
  const float pitch = cam.transform().localEulerAngles().x;
  // Angles are read here as 0 to 360, so an upward tilt appears just below 360 and the allowed
  // range is 310 through 0 to 50. A pitch of 53 goes back to 50 and 300 goes to 310. Clearing the
  // pitch velocity stops the inertia from pressing on against the limit, while the yaw keeps
  // turning.
  if (pitch >= 270 && pitch < 310) {
    setLocalPitch(2, 310);
    cameraRotationControl.x = 0;
  } else if (pitch > 50 && pitch <= 90) {
    setLocalPitch(2, 50);
    cameraRotationControl.x = 0;
  }
  zoomUpdate(cam, softMax, hardMax, VCAM_CAMERA_FIELD_OF_VIEW_MIN, VCAM_CAMERA_FIELD_OF_VIEW_MINMIN);
}

void CameraViewer::cannonControl() {
  const engine::Input& input = world().module<engine::Input>();
  SoundManager* sound = SoundManager::Instance();
  if (getCameraControlEnable()) {
    hagurumaKirikiriTime += world().time().deltaTime;
    bool ended = false;
    if (input.touchCount() == 1) {
      ended = gesture.oneFinger(input, [&](glm::vec2 delta) {
        // The timer also runs between drags, so a long drag repeats the sound no sooner than 1.12
        // s after its last start.
        if (hagurumaKirikiriTime >= HAGURUMA_KIRIKIRI_INTERVAL) {
          sound->playSE(kCogSound);
          hagurumaKirikiriTime = 0;
        }
        // Not scaled by the field of view, since this framing has no zoom. A delta of 100 adds
        // half a degree per frame.
        cameraRotationControl = {0, cameraRotationControl.y + delta.x * 0.005f, 0};
      });
    } else if (input.touchCount() == 2) {
      gesture.twoFingerEnds(input);
    }
    if (ended) {
      sound->stopSE(kCogSound);
      // Filling the timer lets the next drag sound at once instead of waiting out the interval.
      hagurumaKirikiriTime = HAGURUMA_KIRIKIRI_INTERVAL;
    }
  } else {
    sound->stopSE(kCogSound);
    hagurumaKirikiriTime = HAGURUMA_KIRIKIRI_INTERVAL;
  }
}

void CameraViewer::cannonUpdate() {
  engine::VirtualCamera& cam = vcam(2);
  cannonControl();
  cameraRotationControl *= kDecay;
  cam.transform().rotate(cameraRotationControl, engine::Space::Self);
  // Turning about the camera's own tilted axis also disturbs its pitch, so the pitch is put back
  // after each rotation.
  setLocalPitch(2, VCAM_CAMERA_EULER_ANGLES_X_INIT);
  const float yaw = cam.transform().localEulerAngles().y;
  // Keeps the yaw within 80 degrees either side of 0, with 280 standing for -80: 85 goes back to
  // 80 and 275 to 280. Exactly 180 falls in this first branch.
  if (yaw >= 180 && yaw < 280) {
    setLocalYaw(2, 280);
    cameraRotationControl.y = 0;
  } else if (yaw > 80 && yaw <= 180) {
    setLocalYaw(2, 80);
    cameraRotationControl.y = 0;
  }
  if (GameScene* scene = gameScene.get())
    if (Cannon* c = scene->cannon.get())
      if (engine::GameObject* barrel = c->group085.get()) {
        // Only the barrel's y angle is forced, in each frame of this framing; x and z keep their
        // current values. A missing scene, cannon or barrel skips the step.
        const glm::vec3 e = barrel->transform().localEulerAngles();
        barrel->transform().setLocalEulerAngles({e.x, 275, e.z});
      }
}
