/*
 * Keeps the turret's heading on the board camera while the camera rig is in state 2; in other
 * states the turret is left as it stands. Firing is separate: startCannon plays the effects and
 * launches no die itself.
 */
#include "board/world/Cannon.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/scene/GameScene.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/render/Camera.h"

void Cannon::onCreate() {
  playableDirector = engine::Ref<engine::TimelinePlayer>(gameObject().getComponent<engine::TimelinePlayer>());
}

void Cannon::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(mawasu);
  map.remap(group085);
  map.remap(playableDirector);
}

void Cannon::onUpdate() {
  const GameScene* scene = gameScene.get();
  const CameraViewer* rig = scene ? scene->cameraViewer.get() : nullptr;
  engine::GameObject* turret = mawasu.get();
  if (!rig || !turret || rig->cameraState != 2) return;
  const engine::Camera* camera = rig->mainCamera.get();
  if (!camera) return;
  // Only the yaw follows the camera: the turret stays level.
  engine::Transform& t = turret->transform();
  t.setRotation(engine::Transform::lookRotation(camera->transform().forward()));
  // The yaw is read back from the full look rotation: a camera heading 90 degrees and tilted down
  // 30 leaves the turret at {0, 90, 0}.
  const glm::vec3 e = t.eulerAngles();
  t.setEulerAngles({0, e.y, 0});
}

void Cannon::startCannon() {
  SoundManager::Instance()->playSE("サイコロ発射音_ポンッ");
  if (engine::TimelinePlayer* p = playableDirector.get()) {
    // Rewinds first, so a repeated shot does not resume partway.
    p->setTime(0);
    p->play();
  }
}
