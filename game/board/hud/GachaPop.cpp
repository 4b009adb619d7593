/*
 * Keeps the popup's glow turning and, for a clone, remaps the base popup's references before its
 * own.
 */
#include "board/hud/GachaPop.h"

#include "engine/ui/Image.h"

void GachaPop::onUpdate() {
  // Per frame, not per second.
  if (engine::Image* g = gokou.get()) g->transform().rotate({0, 0, GOKOU_SPIN_PER_FRAME});
}

void GachaPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(bg);
  map.remap(okButton);
  map.remap(closeButton);
  map.remap(gokou);
}
