#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

/// Keeps the event stages high above the board lit from the front: while the main camera is up
/// at the stages, the light on the same object turns about the vertical with the camera's
/// heading, so a stage is lit from the viewer's side as the board is from its own view. Down at
/// the board the light keeps the direction it was built with.
class StageLight : public engine::Component {
  ENGINE_COMPONENT(StageLight)

 public:
  /// Camera heights between which the light turns from the board's direction to the stage's.
  static constexpr float BOARD_HEIGHT = 800;
  static constexpr float STAGE_HEIGHT = 1600;

  /// The light's rotation for a camera at this height with this heading (degrees about y,
  /// 0 looking along +z), from the board's rotation.
  static glm::quat rotationFor(const glm::quat& board, float cameraHeight, float cameraYaw);

 protected:
  void onStart() override;
  void onLateUpdate() override;

 private:
  glm::quat board_{1, 0, 0, 0};
  bool started_ = false;
};
