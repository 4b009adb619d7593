/*
 * On each update, copies the facing of the main camera, reached through the scene and its rig, and
 * leaves the rotation alone while a link is missing.
 */
#include "minigame/PenguinGetSceneBubble.h"

#include "engine/render/Camera.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneCameraViewer.h"

void PenguinGetSceneBubble::onUpdate() {
  PenguinGetScene* scene = penguinGetScene.get();
  PenguinGetSceneCameraViewer* rig = scene ? scene->penguinGetSceneCameraViewer.get() : nullptr;
  engine::Camera* camera = rig ? rig->mainCamera.get() : nullptr;
  if (!camera) return;
  transform().setRotation(engine::Transform::lookRotation(camera->transform().forward()));
}
