/*
 * Turns the icon against the camera's forward axis, not towards its position, then drops pitch and
 * roll so that it stays upright under a tilted camera.
 */
#include "board/world/MasIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void MasIcon::onUpdate() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  transform().setRotation(engine::Transform::lookRotation(-camera->transform().forward()));
  const glm::vec3 e = transform().localEulerAngles();
  transform().setLocalEulerAngles({0, e.y, 0});
}
