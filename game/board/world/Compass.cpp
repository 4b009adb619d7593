/*
 * Copies the camera's heading to the object's z angle, keeping its x and y angles.
 */
#include "board/world/Compass.h"

#include "board/camera/CameraViewer.h"
#include "board/scene/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Compass::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
}

void Compass::onUpdate() {
  GameScene* scene = gameScene.get();
  CameraViewer* viewer = scene ? scene->cameraViewer.get() : nullptr;
  engine::Camera* camera = viewer ? viewer->mainCamera.get() : nullptr;
  // Without a camera the needle keeps its last angle.
  if (!camera) return;
  glm::vec3 e = transform().eulerAngles();
  // A heading of 90 degrees gives z = 90.
  e.z = camera->transform().eulerAngles().y;
  transform().setEulerAngles(e);
}
