/*
 * Opens the log popup through its base class, then has the list show itself and refill its rows.
 */
#include "board/hud/LogPop.h"

#include "board/hud/LogList.h"

void LogPop::init() {
  BoardPop::init();
  if (LogList* list = logList.get()) list->init();
}

void LogPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  map.remap(returnButton);
  map.remap(skipNumText);
  map.remap(eventNameText);
  map.remap(eventLevelText);
  map.remap(logList);
}
