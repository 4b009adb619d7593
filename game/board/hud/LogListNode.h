#pragma once

#include "app/INode.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class GameScene;

/// One row of the play log: entry `index` - 1 of the log (row 1 is the oldest entry), or blank
/// past the end of the log. Rows stay blank until the board's start-up has finished.
class LogListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(LogListNode)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::Text> skipNumText;
  engine::Ref<engine::Text> eventNameText;
  engine::Ref<engine::Text> eventLevelText;
  /// The row number shown, from 1.
  int index = 0;

  /// The scroll's callback: stores the row number, registers the row with the log list, fills it.
  void OnUpdateData(int indexTemp, int Range) override;
  int getIndex() const { return index; }
  /// Fills the three texts from the log.
  void loadData();

  void remapRefs(const engine::CloneMap& map) override;
};
