#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "board/camera/CameraGesture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vcam/VirtualCamera.h"

/// What the board's, the depot's and the minigame's camera rigs share: `N` virtual cameras
/// (numbered from 1) of which the live one has priority 11 and the others 1, a two-level view pivot
/// (the parent carries the follow view's yaw, the child's local position is the pan), the gesture
/// recogniser and the follow and look angles. Velocities are amounts per frame.
template <std::size_t N>
class CameraRig : public engine::Component {
 public:
  using State = CameraGesture::State;

  engine::Ref<engine::Camera> mainCamera;
  /// Virtual cameras 1 to N at index 0 to N - 1.
  std::array<engine::Ref<engine::VirtualCamera>, N> virtualCameras;
  engine::Ref<engine::GameObject> cameraViewParent;
  engine::Ref<engine::GameObject> cameraViewChild;

  /// The finger lists and the gesture state (`touchPosition`, `nowState`).
  CameraGesture gesture;
  /// Player control allowed; set by the scene, never by the rig.
  bool cameraControlFlg = false;
  /// The current framing.
  int cameraState = 0;
  /// Orbit velocity, degrees per frame (x pitch, y yaw).
  glm::vec3 cameraRotationControl{0};
  float viewFollowEulerAnglesX = 40;
  float viewFollowEulerAnglesY = 0;
  float viewLookEulerAnglesX = 40;
  float viewLookEulerAnglesY = 0;

  /// Follow pitch (camera 1) in degrees.
  void setViewFollowEulerAnglesX(float value) {
    viewFollowEulerAnglesX = value;
    setLocalPitch(1, value);
  }
  /// View yaw (the pivot parent) in degrees; the pivot child keeps its world position.
  void setViewFollowEulerAnglesY(float value) {
    viewFollowEulerAnglesY = value;
    engine::GameObject* parent = cameraViewParent.get();
    engine::GameObject* child = cameraViewChild.get();
    if (!parent || !child) return;
    const glm::vec3 kept = child->transform().position();
    parent->transform().setLocalEulerAngles({0, value, 0});
    child->transform().setPosition(kept);
  }
  /// Look camera (camera 2) pitch and yaw in degrees.
  void setViewLookEulerAnglesX(float value) {
    viewLookEulerAnglesX = value;
    setLocalPitch(2, value);
  }
  void setViewLookEulerAnglesY(float value) {
    viewLookEulerAnglesY = value;
    setLocalYaw(2, value);
  }
  void setCameraControlEnable(bool enable) { cameraControlFlg = enable; }
  int getCameraState() const { return cameraState; }

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(mainCamera);
    for (auto& v : virtualCameras)
      map.remap(v);
    map.remap(cameraViewParent);
    map.remap(cameraViewChild);
  }

 protected:
  static constexpr int kLivePriority = 11;
  static constexpr int kIdlePriority = 1;

  engine::VirtualCamera& vcam(int number) const {
    return *virtualCameras[static_cast<std::size_t>(number - 1)];
  }
  /// Camera `number` live, every other idle.
  void makeLive(int number) {
    for (int n = 1; n <= static_cast<int>(N); ++n)
      vcam(n).setPriority(n == number ? kLivePriority : kIdlePriority);
  }
  /// Local pitch and yaw of camera `number`, its roll kept.
  void setLocalAngles(int number, float pitch, float yaw) {
    engine::Transform& t = vcam(number).transform();
    t.setLocalEulerAngles({pitch, yaw, t.localEulerAngles().z});
  }
  void setLocalPitch(int number, float pitch) {
    setLocalAngles(number, pitch, vcam(number).transform().localEulerAngles().y);
  }
  void setLocalYaw(int number, float yaw) {
    setLocalAngles(number, vcam(number).transform().localEulerAngles().x, yaw);
  }
  /// Screen point (0..1 from the top-left) of a camera's body and aim stages.
  static void setScreen(engine::VirtualCamera& v, glm::vec2 screen) {
    v.body().zones.screenX = v.aim().zones.screenX = screen.x;
    v.body().zones.screenY = v.aim().zones.screenY = screen.y;
  }
  /// An orbit drag: the delta, already scaled, turns the pitch by its y and the yaw against its x.
  void orbitBy(glm::vec2 d) {
    cameraRotationControl = {cameraRotationControl.x + d.y, cameraRotationControl.y - d.x, 0};
  }
  /// One frame of a zoom (distance or field of view) held between soft limits by a spring: while
  /// at most one finger is down, outside [softMin, softMax] the velocity `control` becomes the pull
  /// back; then the value moves against it, within [hardMin, hardMax]. Returns the new value.
  static float springZoom(float value, float& control, int touches, float softMin, float softMax,
                          float hardMin, float hardMax, float spring = 0.1f) {
    if (touches <= 1) {
      if (value > softMax)
        control = (value - softMax) * spring;
      else if (value < softMin)
        control = (value - softMin) * spring;
    }
    return std::clamp(value - control, hardMin, hardMax);
  }
};
