/*
 * Copies the camera's viewing direction instead of aiming at its position, so bubbles stay
 * parallel to one another.
 */
#include "board/world/Bubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Bubble::remapRefs(const engine::CloneMap& map) {
  map.remap(mainCamera);
}

void Bubble::onStart() {
  mainCamera = engine::Camera::main(world());
}

void Bubble::onUpdate() {
  // Retries the lookup while no camera is held.
  if (!mainCamera.get()) onStart();
  if (engine::Camera* camera = mainCamera.get())
    transform().setRotation(engine::Transform::lookRotation(camera->transform().forward()));
}
