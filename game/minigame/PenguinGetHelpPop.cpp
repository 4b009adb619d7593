/*
 * Adds the popup's two clickable objects to the base class's clone remapping and button list.
 */
#include "minigame/PenguinGetHelpPop.h"

void PenguinGetHelpPop::remapRefs(const engine::CloneMap& map) {
  StandardPop::remapRefs(map);
  map.remap(bg);
  map.remap(closeButton);
}

std::vector<std::pair<engine::GameObject*, std::int32_t>> PenguinGetHelpPop::popButtons() {
  return {{bg.get(), 1}, {closeButton.get(), 2}};
}
