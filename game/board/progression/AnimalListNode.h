#pragma once

#include "app/INode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class AnimalChild;
class GameScene;

/// One row object of the animal list: binds a data row (from 1) to its four cells and registers
/// itself with the list the first time it gets a row.
class AnimalListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(AnimalListNode)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<AnimalChild> animalChild;
  /// The data row shown, from 1.
  int index = 0;

  void OnUpdateData(int indexTemp, int Range) override;
  /// Refreshes the cells, once the board has started up.
  void loadData();

  void remapRefs(const engine::CloneMap& map) override;
};
