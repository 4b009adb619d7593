/*
 * Shows the log list and refills its registered rows, passing over the placeholder in entry 0 and
 * references that are empty.
 */
#include "board/hud/LogList.h"

#include "board/hud/LogListNode.h"
#include "engine/core/GameObject.h"

void LogList::init() {
  gameObject().setActive(true);
  listUpdate();
}

void LogList::listUpdate() {
  for (std::size_t i = 1; i < logListNodes.size(); ++i)
    if (LogListNode* node = logListNodes[i].get()) node->loadData();
}

void LogList::remapRefs(const engine::CloneMap& map) {
  map.remap(logListScroll);
  for (auto& node : logListNodes)
    map.remap(node);
}
