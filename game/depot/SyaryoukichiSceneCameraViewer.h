#pragma once

#include <array>

#include <glm/glm.hpp>

#include "board/camera/CameraGesture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class SyaryoukichiScene;

/// The depot's camera rig over three virtual cameras: 1 the free look, turned in place (or about
/// its follow target) within soft and hard limits; 2 the look camera orbiting a part or the bottle;
/// 3 the train camera orbiting with zoom by distance. Velocities are amounts per frame that decay
/// by a fixed factor per frame. The chosen camera has priority 11, the others 1.
class SyaryoukichiSceneCameraViewer : public engine::Component {
  ENGINE_COMPONENT(SyaryoukichiSceneCameraViewer)

 public:
  using State = CameraGesture::State;

  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAX = 40;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MAXMAX = 45;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MIN = 20;
  static constexpr float VCAM1_M_CAMERA_DISTANCE_MINMIN = 15;
  static constexpr float VCAM2_M_CAMERA_DISTANCE_MAX = 40;
  static constexpr float VCAM2_M_CAMERA_DISTANCE_MAXMAX = 45;
  static constexpr float VCAM2_M_CAMERA_DISTANCE_MIN = 10;
  static constexpr float VCAM2_M_CAMERA_DISTANCE_MINMIN = 5;
  static constexpr float VCAM3_M_CAMERA_DISTANCE_MAX = 30;
  static constexpr float VCAM3_M_CAMERA_DISTANCE_MAXMAX = 35;
  static constexpr float VCAM3_M_CAMERA_DISTANCE_MIN = 10;
  static constexpr float VCAM3_M_CAMERA_DISTANCE_MINMIN = 5;
  /// Where the free look stands when it is sent home (world units).
  static constexpr glm::vec3 HOME_POSITION{0, 8, -34};

  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::CameraBrain> brain;
  /// Virtual cameras 1 to 3 at index 0 to 2.
  std::array<engine::Ref<engine::VirtualCamera>, 3> virtualCameras;
  engine::Ref<engine::GameObject> cameraViewParent;
  engine::Ref<engine::GameObject> cameraViewChild;

  CameraGesture gesture;
  bool cameraControlFlg = false;
  /// 0 free look, 1 look camera, 2 train camera.
  int cameraState = 0;
  /// Degrees per frame (x pitch, y yaw).
  glm::vec3 cameraRotationControl{0};
  /// Distance units per frame.
  float cameraDistanceControl = 0;
  float viewFollowEulerAnglesX = 40, viewFollowEulerAnglesY = 0;
  float viewLookEulerAnglesX = 40, viewLookEulerAnglesY = 0;
  float trainFollowEulerAnglesX = 40, trainFollowEulerAnglesY = 0;

  /// With lookAt: camera 2 takes camera 1's pose and orbits the target (pitch 40, framed at 0.5,
  /// 0.3). Without: camera 1 takes camera 2's rotation, pitch 0 and view yaw 0, and follows the
  /// target (or none). The chosen camera's body distance is cameraDistanceTemp; initPositionFlg puts
  /// it at HOME_POSITION.
  bool startFollowView(engine::GameObject* targetTransform, bool lookAt, float cameraDistanceTemp,
                       bool initPositionFlg);
  /// Camera 3 orbits the target at distance 30.
  bool startFollowTrain(engine::GameObject* targetTransform);
  void setViewFollowEulerAnglesX(float value);
  /// The pivot parent's yaw, keeping the pivot child's world position.
  void setViewFollowEulerAnglesY(float value);
  void setViewLookEulerAnglesX(float value);
  void setViewLookEulerAnglesY(float value);
  void setTrainFollowEulerAnglesX(float value);
  void setTrainFollowEulerAnglesY(float value);
  /// cameraControlFlg, and the depot's background layer is the pointer system's selection.
  bool getCameraControlEnable() const;
  void setCameraControlEnable(bool enable) { cameraControlFlg = enable; }
  int getCameraState() const { return cameraState; }
  /// Camera 1's body distance while it outranks camera 2, else camera 2's.
  float getCameraDistance() const;
  engine::VirtualCamera& vcam(int number) const;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onLateUpdate() override;

 private:
  void makeLive(int number);
  void setLocalPitch(int number, float pitch);
  void setLocalYaw(int number, float yaw);
  void freeLookUpdate();
  void lookUpdate();
  void trainUpdate();
  bool eventRunning() const;
};
