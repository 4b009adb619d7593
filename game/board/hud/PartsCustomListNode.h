#pragma once

#include "app/INode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class PartsCustomChild;

/// One row object of the customise list: binds a data row (the part number, from 1) to its
/// content and registers itself with the list the first time it gets a row.
class PartsCustomListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(PartsCustomListNode)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<PartsCustomChild> partsCustomChild;
  /// The part shown, 1..20.
  int index = 0;

  void OnUpdateData(int indexTemp, int Range) override;
  /// Refreshes the row, once the board has started up.
  void loadData();
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
