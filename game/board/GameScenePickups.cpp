#include "board/GameScene.h"

#include <cmath>

#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

namespace {

// A pickup from its template under its parent, at the world position of its slot's point.
template <class T>
engine::Ref<T> spawn(engine::World& world, const engine::Ref<engine::GameObject>& pickupTemplate,
                     const engine::Ref<engine::GameObject>& parent,
                     const std::vector<engine::Ref<engine::GameObject>>& points, int32_t slot) {
  const engine::GameObject* original = pickupTemplate.get();
  if (!original || slot < 0 || static_cast<std::size_t>(slot) >= points.size() || !points[slot]) return {};
  engine::GameObject* g = world.instantiate(*original, parent.get());
  g->setActive(true);
  T* pickup = g->getComponent<T>();
  pickup->setPosition(points[slot]->transform().position());
  return engine::Ref<T>(pickup);
}

template <class T>
int32_t firstFreeSlot(const std::vector<engine::Ref<T>>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!slots[i]) return static_cast<int32_t>(i);
  return -1;
}

// Clears a slot; true when it held a pickup.
template <class T>
bool removeSlot(engine::World& world, std::vector<engine::Ref<T>>& slots, int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() || !slots[slot]) return false;
  world.destroy(&slots[slot]->gameObject());
  slots[slot].reset();
  return true;
}

// Whole intervals in a span of seconds, at most `cap` (no more pickups fit on the board).
int32_t intervalsIn(double seconds, int32_t interval, int32_t cap) {
  const double n = std::floor(seconds / interval);
  return n >= cap ? cap : static_cast<int32_t>(n);
}

}  // namespace

engine::Ref<WorldHeart> GameScene::spawnWorldHeart(int32_t slot) {
  return spawn<WorldHeart>(world(), worldHeartTemplate, worldHeartParent, worldHeartPoints, slot);
}

engine::Ref<WorldNeji> GameScene::spawnWorldNeji(int32_t slot) {
  return spawn<WorldNeji>(world(), worldNejiTemplate, worldNejiParent, worldNejiPoints, slot);
}

void GameScene::addWorldHeart() {
  if (statusManager->worldHeartNum >= StatusManager::WORLD_HEART_NUM_MAX) return;
  const int32_t slot = firstFreeSlot(worldHearts);
  if (slot < 0) return;
  worldHearts[slot] = spawnWorldHeart(slot);
  if (worldHearts[slot]) statusManager->worldHeartNum += 1;
}

void GameScene::addWorldNeji() {
  if (statusManager->worldNejiNum >= StatusManager::WORLD_NEJI_NUM_MAX) return;
  const int32_t slot = firstFreeSlot(worldNejis);
  if (slot < 0) return;
  worldNejis[slot] = spawnWorldNeji(slot);
  if (worldNejis[slot]) statusManager->worldNejiNum += 1;
}

void GameScene::removeWorldHeart(int32_t slot) {
  if (removeSlot(world(), worldHearts, slot)) statusManager->worldHeartNum -= 1;
}

void GameScene::removeWorldNeji(int32_t slot) {
  if (removeSlot(world(), worldNejis, slot)) statusManager->worldNejiNum -= 1;
}

void GameScene::houchi() {
  if ((statusManager->tutorialFlg & StatusManager::TUTORIAL_OPENING_END) == 0) return;
  houchiMoney = statusManager->houchiEnd();
  if (houchiMoney > 0) {
    houchiPopOpenFlg = true;
    // STAND-IN for the idle-income popup's OK (its handling comes with the HUD dispatch): the
    // income is taken at once, which also lets the next pause restamp the money clock.
    statusManager->addMoney(houchiMoney);
    Pro::Instance()->setDeactiveOK_money(1);
  }
  // The absence's pickups: one heart and one screw per full interval credited, as far as free slots
  // allow. Without income there is no credited time to count: the quotient would be infinite.
  const double spec = statusManager->spec;
  const double seconds = spec > 0 ? houchiMoney / spec : 0;
  if (!std::isfinite(seconds) || seconds <= 0) return;
  for (int32_t i = intervalsIn(seconds, StatusManager::WORLD_HEART_INTERVAL_MAX, StatusManager::WORLD_HEART_NUM_MAX);
       i > 0; --i)
    addWorldHeart();
  for (int32_t i = intervalsIn(seconds, StatusManager::WORLD_NEJI_INTERVAL_MAX, StatusManager::WORLD_NEJI_NUM_MAX);
       i > 0; --i)
    addWorldNeji();
}
