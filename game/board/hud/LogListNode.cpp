/*
 * Ties a recycled scroll row to a log entry: the scroll hands over a row number, the row registers
 * itself with the log list and fills its texts, and the list can later ask for the same fill
 * again.
 */
#include "board/hud/LogListNode.h"

#include <algorithm>

#include "board/hud/LogList.h"
#include "board/hud/LogPop.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"

void LogListNode::OnUpdateData(int indexTemp, int) {
  index = indexTemp;
  GameScene* scene = gameScene.get();
  LogPop* pop = scene ? scene->logPop.get() : nullptr;
  LogList* list = pop ? pop->logList.get() : nullptr;
  if (list) {
    auto& nodes = list->logListNodes;
    // The scroll binds the same row object repeatedly, so this check keeps it from being
    // registered twice.
    if (std::none_of(nodes.begin(), nodes.end(), [this](const auto& n) { return n.get() == this; }))
      nodes.emplace_back(this);
  }
  loadData();
}

void LogListNode::loadData() {
  GameScene* scene = gameScene.get();
  const StatusManager* st = StatusManager::InstanceIfAny();
  if (!scene || !scene->dataInitCompleteFlg || !st) return;
  const auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
  };
  // The three lists are parallel; a row past the shortest of them is blank.
  const std::size_t entries = std::min({st->logSkips.size(), st->logEventNames.size(), st->logEventLevels.size()});
  // Clearing matters because a reused row would otherwise keep its former entry's text. With lists
  // of 5, 5 and 4 entries, row 4 shows entry 3 and row 5 is blank.
  if (index < 1 || static_cast<std::size_t>(index) > entries) {
    set(skipNumText, "");
    set(eventNameText, "");
    set(eventLevelText, "");
    return;
  }
  const auto entry = static_cast<std::size_t>(index - 1);
  set(skipNumText, std::to_string(st->logSkips[entry]));
  set(eventNameText, st->logEventNames[entry]);
  set(eventLevelText, st->logEventLevels[entry]);
}

void LogListNode::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(skipNumText);
  map.remap(eventNameText);
  map.remap(eventLevelText);
}
