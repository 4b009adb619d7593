/*
 * Remaps the popup's references after a clone and pairs each button with the onButtonFlg bit its
 * callback sets.
 */
#include "app/LinePop.h"

void LinePop::remapRefs(const engine::CloneMap& map) {
  StandardPop::remapRefs(map);
  map.remap(bg);
  map.remap(returnButton);
  map.remap(friendButton);
}

std::vector<std::pair<engine::GameObject*, std::int32_t>> LinePop::popButtons() {
  return {{bg.get(), 1}, {returnButton.get(), 2}, {friendButton.get(), 4}};
}
