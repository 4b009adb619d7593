#pragma once

#include "app/INode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;
class MokuhyouChild;

/// One row object of the goal list: binds a goal number to its view and registers itself with the
/// list the first time it is filled.
class MokuhyouListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(MokuhyouListNode)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<MokuhyouChild> mokuhyouChild;
  /// The goal shown, 1 to 9.
  int index = 0;

  void OnUpdateData(int indexTemp, int Range) override;
  /// Refills the row, once the board has started up.
  void loadData();
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
