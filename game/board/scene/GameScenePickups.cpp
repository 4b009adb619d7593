/*
 * Places and removes the heart and neji pickups on the board and hands some out for time spent
 * away. Each kind has a slot vector that runs parallel to its vector of points: the pickup in slot
 * i stands at point i. The count in StatusManager rises only when a spawn worked and falls only
 * when a slot really held a pickup, which keeps it in step with the slots. houchi() turns an
 * absence into money waiting for its popup and into a number of adds.
 */
#include "board/scene/GameScene.h"

#include <cmath>

#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

namespace {

// A pickup from its template under its parent, at the world position of its slot's point.
template <class T>
engine::Ref<T> spawn(engine::World& world, const engine::Ref<engine::GameObject>& pickupTemplate,
                     const engine::Ref<engine::GameObject>& parent,
                     const std::vector<engine::Ref<engine::GameObject>>& points, int32_t slot) {
  const engine::GameObject* original = pickupTemplate.get();
  // No template, a slot out of range or a missing point gives an empty reference, which callers
  // must test before counting the pickup.
  if (!original || slot < 0 || static_cast<std::size_t>(slot) >= points.size() || !points[slot]) return {};
  engine::GameObject* g = world.instantiate(*original, parent.get());
  // Activated explicitly, so a template kept inactive still yields an active copy.
  g->setActive(true);
  // The template must carry a T; the component is used without a test.
  T* pickup = g->getComponent<T>();
  pickup->setPosition(points[slot]->transform().position());
  return engine::Ref<T>(pickup);
}

template <class T>
int32_t firstFreeSlot(const std::vector<engine::Ref<T>>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!slots[i]) return static_cast<int32_t>(i);
  // -1 means every slot is taken.
  return -1;
}

// Clears a slot; true when it held a pickup.
template <class T>
bool removeSlot(engine::World& world, std::vector<engine::Ref<T>>& slots, int32_t slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() || !slots[slot]) return false;
  // The object is destroyed while the slot still leads to it; the reset then makes the slot free
  // for firstFreeSlot().
  world.destroy(&slots[slot]->gameObject());
  slots[slot].reset();
  return true;
}

}  // namespace

// Creates the pickup only; storing it in its slot and raising the count are up to the caller.
engine::Ref<WorldHeart> GameScene::spawnWorldHeart(int32_t slot) {
  return spawn<WorldHeart>(world(), worldHeartTemplate, worldHeartParent, worldHeartPoints, slot);
}

engine::Ref<WorldNeji> GameScene::spawnWorldNeji(int32_t slot) {
  return spawn<WorldNeji>(world(), worldNejiTemplate, worldNejiParent, worldNejiPoints, slot);
}

void GameScene::addWorldHeart() {
  // Two limits apply, the cap on the count and the number of slots; reaching either ends the call
  // quietly.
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
  // Until the opening tutorial is finished, houchiEnd() is not even called and nothing is granted.
  if ((statusManager->tutorialFlg & StatusManager::TUTORIAL_OPENING_END) == 0) return;
  houchiMoney = statusManager->houchiEnd();
  // The popup's OK (or its video) credits the amount.
  if (houchiMoney > 0) houchiPopOpenFlg = true;
  const double spec = statusManager->spec;
  // The number is worked out once, before the first add. Adds beyond the cap or the free slots do
  // nothing, so pickups already on the board reduce how many appear.
  for (int32_t i = houchiPickupCount(houchiMoney, spec, StatusManager::WORLD_HEART_INTERVAL_MAX,
                                     StatusManager::WORLD_HEART_NUM_MAX);
       i > 0; --i)
    addWorldHeart();
  for (int32_t i = houchiPickupCount(houchiMoney, spec, StatusManager::WORLD_NEJI_INTERVAL_MAX,
                                     StatusManager::WORLD_NEJI_NUM_MAX);
       i > 0; --i)
    addWorldNeji();
}

int32_t GameScene::houchiPickupCount(double houchiMoney, double spec, int32_t interval, int32_t cap) {
  // Without income there is no credited time to count: the quotient would be infinite (or not a
  // number), and counting it down by intervals would never end.
  if (!(spec > 0) || interval <= 0) return 0;
  // Money divided by spec gives the credited time, and that divided by interval the whole
  // intervals: 5000 at spec 10 is 500, which at interval 100 makes 5, or 3 under a cap of 3.
  const double intervals = std::floor(houchiMoney / spec / interval);
  // Written as a negated test so that a quotient that is not a number also gives 0.
  if (!(intervals > 0)) return 0;
  // Compared with the cap while still a double, so a huge quotient never reaches the cast, where
  // it could overflow.
  return intervals >= cap ? cap : static_cast<int32_t>(intervals);
}
