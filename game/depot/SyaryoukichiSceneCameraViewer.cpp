/*
 * Drives three virtual cameras through one late update that runs only the routine for the current
 * cameraState. The start methods set a camera's targets, framing and distance, make it live and
 * set that state. From then on each frame turns finger movement into a rotation velocity, decays
 * it, applies it to the live camera and writes the angles back with roll 0. The routines share one
 * rotation velocity and one gesture tracker. While a part event runs, the free look takes its
 * stored view angles in place of the finger result.
 */
#include "depot/SyaryoukichiSceneCameraViewer.h"

#include <algorithm>

#include "depot/SyaryoukichiScene.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/ui/UiSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

// Per-frame factors, applied whatever the frame's length.
constexpr float kDecay = 0.88f;
// Negative, so the velocity points back to the limit: a yaw of 70 against the limit 60 gives (70 -
// 60) * -0.04 = -0.4 per frame.
constexpr float kSoftPull = -0.04f;

}  // namespace

bool SyaryoukichiSceneCameraViewer::startFollowView(engine::GameObject* targetTransform, bool lookAt,
                                                    float cameraDistanceTemp, bool initPositionFlg) {
  // Camera 3 loses its targets whichever camera is chosen, so it no longer tracks the train after
  // a switch away from it.
  vcam(3).follow().clear();
  vcam(3).lookAt().clear();
  const int number = lookAt ? 2 : 1;
  engine::VirtualCamera& v = vcam(number);
  if (lookAt) {
    // The pose is copied first because the pitch below overwrites part of it.
    v.copyPoseFrom(vcam(1));
    viewLookEulerAnglesX = 40;
    setLocalPitch(2, 40);
    v.follow().set(targetTransform);
    v.lookAt().set(targetTransform);
    setScreen(v, {0.5f, 0.3f});
  } else {
    v.transform().setRotation(vcam(2).transform().rotation());
    viewFollowEulerAnglesX = 0;
    setLocalPitch(1, 0);
    setViewFollowEulerAnglesY(0);
    v.follow().set(targetTransform);
    v.lookAt().clear();
    setScreen(v, {0.5f, 0.5f});
  }
  makeLive(number);
  cameraState = lookAt ? 1 : 0;
  v.setCameraDistance(cameraDistanceTemp);
  if (initPositionFlg) v.placeAt(HOME_POSITION);
  return true;
}

bool SyaryoukichiSceneCameraViewer::startFollowTrain(engine::GameObject* targetTransform) {
  engine::VirtualCamera& v = vcam(3);
  v.follow().set(targetTransform);
  v.lookAt().set(targetTransform);
  v.setCameraDistance(VCAM3_M_CAMERA_DISTANCE_MAX);
  setScreen(v, {0.5f, 0.3f});
  makeLive(3);
  cameraState = 2;
  return true;
}

void SyaryoukichiSceneCameraViewer::setTrainFollowEulerAnglesX(float value) {
  trainFollowEulerAnglesX = value;
  setLocalPitch(3, value);
}

void SyaryoukichiSceneCameraViewer::setTrainFollowEulerAnglesY(float value) {
  trainFollowEulerAnglesY = value;
  setLocalYaw(3, value);
}

// Needs the flag, the scene, its layer, the background and the UI system. If one is missing, the
// fingers move nothing, and decay and limits still run.
bool SyaryoukichiSceneCameraViewer::getCameraControlEnable() const {
  if (!cameraControlFlg) return false;
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  const SyaryoukichiSceneUILayerController* layer =
      scene ? scene->syaryoukichiSceneUILayerController.get() : nullptr;
  if (!layer || !layer->mainUI_bg) return false;
  const auto* ui = world().findModule<engine::UiSystem>();
  return ui && ui->currentSelected() == layer->mainUI_bg.get();
}

float SyaryoukichiSceneCameraViewer::getCameraDistance() const {
  // On equal priorities, as when camera 3 is live, the answer is camera 2's distance.
  return vcam(1).priority() > vcam(2).priority() ? vcam(1).cameraDistance() : vcam(2).cameraDistance();
}

bool SyaryoukichiSceneCameraViewer::eventRunning() const {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  return scene && (scene->partsKanseiEvent >= 1 || scene->partsKyoukaEvent >= 1);
}

void SyaryoukichiSceneCameraViewer::onLateUpdate() {
  switch (cameraState) {
    case 0:
      freeLookUpdate();
      break;
    case 1:
      lookUpdate();
      break;
    case 2:
      trainUpdate();
      break;
    default:
      break;
  }
}

void SyaryoukichiSceneCameraViewer::freeLookUpdate() {
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    if (input.touchCount() >= 2) {
      gesture.twoFingerEnds(input);
    } else {
      gesture.oneFinger(input, [this](glm::vec2 delta) {
        const glm::vec2 d = delta * 0.01f;
        // Vertical movement goes to pitch with its sign turned, horizontal to yaw. A delta of (50,
        // 20) adds 0.5 to yaw and takes 0.2 from pitch.
        cameraRotationControl = {cameraRotationControl.x - d.y, cameraRotationControl.y + d.x, 0};
      });
    }
  }
  cameraRotationControl *= kDecay;
  engine::Transform& t = vcam(1).transform();
  t.rotate(cameraRotationControl);
  // Angles are tested as 0 to 360, so 350 means -10. That is why each limit below has two halves
  // split at 180: yaw is free from 300 through 0 to 60, pitch from 340 through 0 to 10.
  glm::vec3 e = t.localEulerAngles();
  e.z = 0;
  // The soft pull waits until no finger is down, then replaces the velocity instead of adding to
  // it.
  if (input.touchCount() == 0) {
    if (e.y >= 180 && e.y < 300)
      cameraRotationControl.y = (e.y - 300) * kSoftPull;
    else if (e.y > 60 && e.y <= 180)
      cameraRotationControl.y = (e.y - 60) * kSoftPull;
    if (e.x >= 180 && e.x < 340)
      cameraRotationControl.x = (e.x - 340) * kSoftPull;
    else if (e.x > 10 && e.x <= 180)
      cameraRotationControl.x = (e.x - 10) * kSoftPull;
  }
  // The hard limits come after the soft pull so that their zero wins. Released at yaw 85, the
  // camera is set to 80 with velocity 0; in the next frame the pull gives (80 - 60) * -0.04 = -0.8
  // and it starts to drift back.
  if (e.y >= 180 && e.y < 280) {
    e.y = 280;
    cameraRotationControl.y = 0;
  } else if (e.y > 80 && e.y <= 180) {
    e.y = 80;
    cameraRotationControl.y = 0;
  }
  if (e.x >= 180 && e.x < 320) {
    e.x = 320;
    cameraRotationControl.x = 0;
  } else if (e.x > 30 && e.x <= 180) {
    e.x = 30;
    cameraRotationControl.x = 0;
  }
  if (eventRunning()) e = {viewFollowEulerAnglesX, viewFollowEulerAnglesY, 0};
  t.setLocalEulerAngles(e);
}

void SyaryoukichiSceneCameraViewer::lookUpdate() {
  const engine::Input& input = world().module<engine::Input>();
  if (getCameraControlEnable()) {
    // The two-finger callback is empty, so pinching leaves this camera's distance alone. Pitch has
    // no limit here either.
    gesture.update(
        input,
        [this](glm::vec2 delta) { orbitBy(delta * 0.02f); },
        [](float, float) {});
  }
  cameraRotationControl *= kDecay;
  engine::Transform& t = vcam(2).transform();
  t.rotate(cameraRotationControl);
  glm::vec3 e = t.localEulerAngles();
  t.setLocalEulerAngles({e.x, e.y, 0});
}

void SyaryoukichiSceneCameraViewer::trainUpdate() {
  const engine::Input& input = world().module<engine::Input>();
  engine::VirtualCamera& cam = vcam(3);
  if (getCameraControlEnable()) {
    gesture.update(
        input,
        [this](glm::vec2 delta) { orbitBy(delta * 0.02f); },
        [this](float newDistance, float oldDistance) {
          cameraDistanceControl = (newDistance - oldDistance) * 0.015f;
        });
  }
  cameraRotationControl *= kDecay;
  engine::Transform& t = cam.transform();
  t.rotate(cameraRotationControl);
  glm::vec3 e = t.localEulerAngles();
  // A pitch just below 0 reads as nearly 360, so 355 belongs to the low side and becomes 7.
  // Steeper than 50 becomes 50.
  if (e.x < 7 || e.x >= 270) {
    e.x = 7;
    cameraRotationControl.x = 0;
  } else if (e.x > 50 && e.x <= 90) {
    e.x = 50;
    cameraRotationControl.x = 0;
  }
  t.setLocalEulerAngles({e.x, e.y, 0});
  cameraDistanceControl *= kDecay;
  // The touch count goes along with the velocity and both pairs of bounds: 10 to 30 inside, 5 to
  // 35 outside.
  cam.setCameraDistance(springZoom(cam.cameraDistance(), cameraDistanceControl, input.touchCount(),
                                   VCAM3_M_CAMERA_DISTANCE_MIN, VCAM3_M_CAMERA_DISTANCE_MAX,
                                   VCAM3_M_CAMERA_DISTANCE_MINMIN, VCAM3_M_CAMERA_DISTANCE_MAXMAX));
}

void SyaryoukichiSceneCameraViewer::remapRefs(const engine::CloneMap& map) {
  CameraRig::remapRefs(map);
  map.remap(syaryoukichiScene);
  map.remap(brain);
}
