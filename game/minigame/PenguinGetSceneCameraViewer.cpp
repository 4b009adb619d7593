/*
 * Moves the minigame's cameras once per late update. Gestures and the mouse wheel only feed
 * velocity fields; the follow or look step then decays these and applies them to the pivot child,
 * the look camera's rotation or the camera distance. cameraState picks the step, and
 * startFollowView sets it together with the live camera and its target. Both views share the zoom
 * velocity, so a zoom still running carries over when the view changes.
 */
#include "minigame/PenguinGetSceneCameraViewer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/vcam/VirtualCamera.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneUILayerController.h"

namespace {

constexpr glm::vec2 kScreen{0.5f, 0.4f};
// Per-frame factors, applied whatever the frame's length.
constexpr float kFollowDecay = 0.88f;
constexpr float kLookDecay = 0.9f;
// Both drags are scaled by camera distance / 200, so the view moves less when it is close: a delta
// of 100 adds 1.2 to the pan at distance 200, but 0.12 at distance 20.
constexpr float kFollowDrag = 0.012f;
constexpr float kLookDrag = 0.03f;
constexpr float kPinchZoom = 0.03f;
constexpr float kSpring = 0.1f;
constexpr float kRadiusPull = 0.0015f;

}  // namespace

void PenguinGetSceneCameraViewer::onCreate() {
  // The follow step writes this pitch of 40 back to camera 1 on each run, so tilting the camera's
  // transform directly would not last.
  viewFollowEulerAnglesX = viewLookEulerAnglesX = 40;
  viewFollowEulerAnglesY = viewLookEulerAnglesY = 0;
}

bool PenguinGetSceneCameraViewer::startFollowView(engine::GameObject* targetTransform, bool lookAt,
                                                   float cameraDistanceTemp) {
  vcam(3).follow().clear();
  vcam(3).lookAt().clear();
  const int number = lookAt ? 2 : 1;
  if (lookAt) {
    // The camera about to go live first takes over the pose of the other one, so the new view
    // starts from where the old one stood.
    vcam(2).copyPoseFrom(vcam(1));
  } else {
    vcam(1).copyPoseFrom(vcam(2));
    // The yaw must be read after the pose is copied. followViewUpdate rewrites the angles from the
    // stored yaw, so without this the heading reached in the look view would be lost.
    setViewFollowEulerAnglesY(vcam(1).transform().eulerAngles().y);
  }
  makeLive(number);
  cameraState = lookAt ? 1 : 0;
  engine::VirtualCamera& v = vcam(number);
  v.follow().set(targetTransform);
  v.lookAt().set(targetTransform);
  v.setCameraDistance(cameraDistanceTemp);
  setScreen(v, kScreen);
  return true;
}

bool PenguinGetSceneCameraViewer::getCameraControlEnable() const {
  // A missing scene, layer, background or UI system counts as control off, so callers need no
  // checks of their own.
  if (!cameraControlFlg) return false;
  const PenguinGetScene* scene = penguinGetScene.get();
  if (!scene || scene->catchNo > 0) return false;
  const PenguinGetSceneUILayerController* layer = scene->penguinGetSceneUILayerController.get();
  const auto* ui = world().findModule<engine::UiSystem>();
  return layer && ui && layer->mainUI_bg && ui->currentSelected() == layer->mainUI_bg.get();
}

float PenguinGetSceneCameraViewer::getCameraDistance() const {
  // On equal priorities the distance of camera 2 is returned.
  return vcam(1).priority() > vcam(2).priority() ? vcam(1).cameraDistance() : vcam(2).cameraDistance();
}

float PenguinGetSceneCameraViewer::fieldOfViewFor(float aspect) {
  constexpr float kStageAspect = 640.0f / 1120.0f;
  // Written as a negated test so that NaN, like zero or a negative aspect, gets the default angle
  // and never reaches the division.
  if (!(aspect > 0) || aspect >= kStageAspect) return FIELD_OF_VIEW;
  // The visible width goes with tan(half angle) * aspect, so the tangent grows as the aspect
  // shrinks. At aspect 0.5 it is 0.344 * 0.571 / 0.5 = 0.394, which gives about 43 degrees instead
  // of 38.
  const float halfTan = std::tan(glm::radians(FIELD_OF_VIEW) / 2) * kStageAspect / aspect;
  return glm::degrees(2 * std::atan(halfTan));
}

void PenguinGetSceneCameraViewer::onLateUpdate() {
  // Both view steps use cameras 1 and 2 and the two pivots without testing them again. Camera 3
  // may be missing, hence the test inside the loop below.
  if (!virtualCameras[0] || !virtualCameras[1] || !cameraViewParent || !cameraViewChild) return;
  // The screen may change size at any frame (a window resized).
  if (const engine::Camera* cam = mainCamera.get()) {
    const float fov = fieldOfViewFor(cam->aspect());
    for (const engine::Ref<engine::VirtualCamera>& v : virtualCameras)
      if (v) v->setFieldOfView(fov);
  }
  if (cameraState == 0)
    followViewUpdate();
  else if (cameraState == 1)
    lookViewUpdate();
}

void PenguinGetSceneCameraViewer::followViewUpdate() {
  engine::VirtualCamera& cam = vcam(1);
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    gesture.update(
        input,
        [&](glm::vec2 delta) {
          const glm::vec2 d = delta * (cam.cameraDistance() / VCAM1_M_CAMERA_DISTANCE_MAX * kFollowDrag);
          // Vertical drag becomes movement along z and y stays 0, so panning never lifts the
          // pivot.
          cameraPositionControl = {cameraPositionControl.x + d.x, 0, cameraPositionControl.z + d.y};
        },
        [&](float newDistance, float oldDistance) {
          cameraPositionControl.x = cameraPositionControl.y = 0;
          // A pinch replaces the zoom velocity, while the wheel, handled afterwards, adds to it.
          cameraDistanceControl = (newDistance - oldDistance) * kPinchZoom;
        });
  }
  wheelZoom();
  cameraViewParent->transform().setEulerAngles({0, viewFollowEulerAnglesY, 0});
  // The decay comes before the move: a push of 1 moves the pivot by 0.88 in the first frame and by
  // about 7.3 in total, if nothing else changes the velocity.
  cameraPositionControl *= kFollowDecay;
  setLocalAngles(1, viewFollowEulerAnglesX, viewFollowEulerAnglesY);
  cameraDistanceControl *= kFollowDecay;
  engine::Transform& child = cameraViewChild->transform();
  const glm::vec3 p = child.localPosition();
  // The soft radius is 39 and the hard one 44. At radius 42 the pull is 42 * 3 * 0.0015, about
  // 0.19 units per frame.
  const float r = glm::length(p);
  // Outside the soft radius, once no finger is down, a pull towards the centre replaces the inertia.
  if (input.touchCount() == 0 && r > CAMERA_VIEW_CHILD_MOVE_HANKEI_MAX)
    cameraPositionControl = -p * (r - CAMERA_VIEW_CHILD_MOVE_HANKEI_MAX) * kRadiusPull;
  const glm::vec3 next = p + cameraPositionControl;
  // A step that would end beyond the hard radius is dropped whole, not shortened, so the pivot
  // stays where it was for that frame.
  if (glm::length(next) <= CAMERA_VIEW_CHILD_MOVE_HANKEI_MAXMAX) child.setLocalPosition(next);
  distanceUpdate(cam);
}

void PenguinGetSceneCameraViewer::lookViewUpdate() {
  engine::VirtualCamera& cam = vcam(2);
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    gesture.update(
        input,
        [&](glm::vec2 delta) {
          orbitBy(delta * (cam.cameraDistance() / VCAM1_M_CAMERA_DISTANCE_MAX * kLookDrag));
        },
        [&](float newDistance, float oldDistance) {
          cameraPositionControl.x = cameraPositionControl.y = 0;
          cameraDistanceControl = (newDistance - oldDistance) * kPinchZoom;
        });
  }
  wheelZoom();
  cameraRotationControl *= kLookDecay;
  cam.transform().rotate(cameraRotationControl, engine::Space::Self);
  // Pitch is held between 7 and 50 degrees. An upward tilt can read as a wrapped angle such as
  // 355, which is why values from 270 up count as too low.
  const float pitch = cam.transform().eulerAngles().x;
  if (pitch < 7 || pitch >= 270) {
    setLocalAngles(2, 7, cam.transform().localEulerAngles().y);
    // The pitch velocity is cleared at a limit, or the leftover would push against it again in the
    // next frame; the yaw velocity goes on.
    cameraRotationControl.x = 0;
  } else if (pitch > 50 && pitch <= 90) {
    setLocalAngles(2, 50, cam.transform().localEulerAngles().y);
    cameraRotationControl.x = 0;
  }
  cameraDistanceControl *= kLookDecay;
  distanceUpdate(cam);
}

void PenguinGetSceneCameraViewer::wheelZoom() {
  const engine::Input& input = world().module<engine::Input>();
  if (input.wheelDelta() == 0) return;
  const PenguinGetScene* scene = penguinGetScene.get();
  const auto* ui = world().findModule<engine::UiSystem>();
  // With nothing selected getCameraControlEnable is false, so this second case lets the wheel work
  // then too, still only with control on and no lure held.
  const bool idle = cameraControlFlg && scene && scene->catchNo <= 0 && ui && ui->currentSelected() == nullptr;
  // The callers decay the velocity after this, so from rest a wheel delta of 1 changes the zoom
  // velocity to 1.76 in the follow view and 1.8 in the look view.
  if (getCameraControlEnable() || idle) cameraDistanceControl += input.wheelDelta() * WHEEL_ZOOM_STEP;
}

void PenguinGetSceneCameraViewer::distanceUpdate(engine::VirtualCamera& camera) {
  camera.setCameraDistance(springZoom(camera.cameraDistance(), cameraDistanceControl,
                                      world().module<engine::Input>().touchCount(), VCAM1_M_CAMERA_DISTANCE_MIN,
                                      VCAM1_M_CAMERA_DISTANCE_MAX, VCAM1_M_CAMERA_DISTANCE_MINMIN,
                                      VCAM1_M_CAMERA_DISTANCE_MAXMAX, kSpring));
}
