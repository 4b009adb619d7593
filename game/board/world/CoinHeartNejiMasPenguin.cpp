/*
 * Extends the base penguin's hand-over: each override runs Penguin's version first, then shows the
 * marker or adds a sound.
 */
#include "board/world/CoinHeartNejiMasPenguin.h"

#include "app/SoundManager.h"
#include "board/world/MasCoin.h"

void CoinHeartNejiMasPenguin::presentVisible() {
  Penguin::presentVisible();
  if (MasCoin* p = present.get()) p->gameObject().setActive(true);
}

void CoinHeartNejiMasPenguin::presentSound() {
  Penguin::presentSound();
  SoundManager::Instance()->playSE("レールがでるとき_ポムンッ");
}

void CoinHeartNejiMasPenguin::remapRefs(const engine::CloneMap& map) {
  Penguin::remapRefs(map);
  map.remap(present);
}
