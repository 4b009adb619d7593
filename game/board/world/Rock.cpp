/*
 * Compares the collider with diceEvent each frame and calls setEnabled only on a change; without a
 * scene or collider it leaves the state alone.
 */
#include "board/world/Rock.h"

#include "board/scene/GameScene.h"
#include "engine/physics/BoxCollider.h"

void Rock::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(boxCollider);
}

void Rock::onUpdate() {
  const GameScene* scene = gameScene.get();
  engine::BoxCollider* collider = boxCollider.get();
  if (!scene || !collider) return;
  const bool rolling = scene->diceEvent == 4 || scene->diceEvent == 5;
  if (collider->enabled() != rolling) collider->setEnabled(rolling);
}
