/*
 * Runs the standard popup opening, then refreshes the rows of its list if one is set.
 */
#include "board/hud/PartsCustomPop.h"

#include "board/hud/PartsCustomList.h"

void PartsCustomPop::init() {
  BoardPop::init();
  if (PartsCustomList* list = partsCustomList.get()) list->listUpdate();
}

void PartsCustomPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(returnButton);
  map.remap(partsCustomList);
}
