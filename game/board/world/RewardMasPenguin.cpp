/*
 * Adds a present to the penguin's hand-over: both overrides run the base step first, then show the
 * object or play its sound.
 */
#include "board/world/RewardMasPenguin.h"

#include "app/SoundManager.h"

void RewardMasPenguin::presentVisible() {
  Penguin::presentVisible();
  if (engine::GameObject* p = present.get()) p->setActive(true);
}

void RewardMasPenguin::presentSound() {
  Penguin::presentSound();
  SoundManager::Instance()->playSE("レールがでるとき_ポムンッ");
}

void RewardMasPenguin::onEnable() {
  chairSit();
}

void RewardMasPenguin::remapRefs(const engine::CloneMap& map) {
  Penguin::remapRefs(map);
  map.remap(present);
}
