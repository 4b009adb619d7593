#pragma once

#include <glm/glm.hpp>

#include "board/camera/CameraRig.h"

namespace engine {
class CameraBrain;
}  // namespace engine

class SyaryoukichiScene;

/// The depot's camera rig over three virtual cameras: 1 the free look, turned in place (or about
/// its follow target) within soft and hard limits; 2 the look camera orbiting a part or the bottle;
/// 3 the train camera orbiting with zoom by distance. Velocities are amounts per frame that decay
/// by a fixed factor per frame. The chosen camera has priority 11, the others 1.
class SyaryoukichiSceneCameraViewer : public CameraRig<3> {
  ENGINE_COMPONENT(SyaryoukichiSceneCameraViewer)

 public:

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

  /// `cameraState`: 0 free look, 1 look camera, 2 train camera.
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<engine::CameraBrain> brain;
  /// Distance units per frame.
  float cameraDistanceControl = 0;
  float trainFollowEulerAnglesX = 40, trainFollowEulerAnglesY = 0;

  /// With lookAt: camera 2 takes camera 1's pose and orbits the target (pitch 40, framed at 0.5,
  /// 0.3). Without: camera 1 takes camera 2's rotation, pitch 0 and view yaw 0, and follows the
  /// target (or none). The chosen camera's body distance is cameraDistanceTemp; initPositionFlg puts
  /// it at HOME_POSITION.
  bool startFollowView(engine::GameObject* targetTransform, bool lookAt, float cameraDistanceTemp,
                       bool initPositionFlg);
  /// Camera 3 orbits the target at distance 30.
  bool startFollowTrain(engine::GameObject* targetTransform);
  void setTrainFollowEulerAnglesX(float value);
  void setTrainFollowEulerAnglesY(float value);
  /// cameraControlFlg, and the depot's background layer is the pointer system's selection.
  bool getCameraControlEnable() const;
  /// Camera 1's body distance while it outranks camera 2, else camera 2's.
  float getCameraDistance() const;
  using CameraRig::vcam;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onLateUpdate() override;

 private:
  void freeLookUpdate();
  void lookUpdate();
  void trainUpdate();
  bool eventRunning() const;
};
