/*
 * Turns a light by the camera's heading, working from the rotation recorded in onStart each time
 * so that turns never add up.
 */
#include "board/world/StageLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

glm::quat StageLight::rotationFor(const glm::quat& board, float cameraHeight, float cameraYaw) {
  const float t = std::clamp((cameraHeight - BOARD_HEIGHT) / (STAGE_HEIGHT - BOARD_HEIGHT), 0.0f, 1.0f);
  // Smoothstep easing: height 1000 gives t = 0.25 and k = 0.15625, so a 90 degree heading turns
  // the light about 14 degrees.
  const float k = t * t * (3 - 2 * t);
  return glm::normalize(glm::angleAxis(glm::radians(k * cameraYaw), glm::vec3(0, 1, 0)) * board);
}

void StageLight::onStart() {
  board_ = transform().rotation();
  started_ = true;
}

void StageLight::onLateUpdate() {
  if (!started_) return;
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  const glm::vec3 forward = camera->transform().forward();
  // A camera looking straight up or down has no heading.
  const float yaw = std::hypot(forward.x, forward.z) > 1e-4f ? glm::degrees(std::atan2(forward.x, forward.z)) : 0;
  transform().setRotation(rotationFor(board_, camera->transform().position().y, yaw));
}
