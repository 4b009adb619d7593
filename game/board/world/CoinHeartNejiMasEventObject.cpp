/*
 * Runs the stage in two steps: the start call shows it and seats the penguin, then the second call
 * builds the chosen present and starts the hand-over. The penguin holds the reference to the
 * present, but this class creates and destroys it.
 */
#include "board/world/CoinHeartNejiMasEventObject.h"

#include "board/scene/GameScene.h"
#include "board/world/CoinHeartNejiMasPenguin.h"
#include "board/world/MasCoin.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

void CoinHeartNejiMasEventObject::coinHeartNejiMasEventStart() {
  gameObject().setActive(true);
  if (CoinHeartNejiMasPenguin* p = coinHeartNejiMasPenguin.get()) p->chairSit();
}

void CoinHeartNejiMasEventObject::coinHeartNejiMasEventForYou(int32_t itemNo) {
  CoinHeartNejiMasPenguin* p = coinHeartNejiMasPenguin.get();
  const GameScene* scene = gameScene.get();
  if (!p || !scene) return;
  const engine::Ref<engine::GameObject>* prefab = nullptr;
  // Items 51, 52 and 53 become 1, 2 and 3; other numbers return before a present already held is
  // touched.
  switch (itemNo - StatusManager::TSUUKA_ITEM_INDEX_ADD) {
    case 1: prefab = &scene->coinPrefab; break;
    case 2: prefab = &scene->heartCoinPrefab; break;
    case 3: prefab = &scene->nejiCoinPrefab; break;
    default: return;
  }
  if (!prefab->get()) return;
  // Clears an earlier present, so a repeated call does not leave two.
  _remove();
  engine::GameObject* anchor = p->itemPoint ? p->itemPoint.get() : &p->gameObject();
  engine::GameObject* present = world().instantiate(**prefab, anchor);
  present->setActive(false);
  present->transform().setLocalPosition(glm::vec3(0));
  present->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  // Set before forYou, because presentVisible reveals the marker through this reference.
  p->present = engine::Ref<MasCoin>(present->getComponent<MasCoin>());
  p->forYou();
}

void CoinHeartNejiMasEventObject::_remove() {
  CoinHeartNejiMasPenguin* p = coinHeartNejiMasPenguin.get();
  if (!p) return;
  if (MasCoin* present = p->present.get()) world().destroy(&present->gameObject());
  p->present.reset();
}

void CoinHeartNejiMasEventObject::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(cameraPoint);
  map.remap(coinHeartNejiMasPenguin);
}
