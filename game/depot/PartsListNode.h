#pragma once

#include "app/INode.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PartsChild;
class SyaryoukichiScene;

/// One row holder of the parts list: binds a part number to its row and registers itself with the
/// list the first time it is bound.
class PartsListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(PartsListNode)

 public:
  engine::Ref<SyaryoukichiScene> syaryoukichiScene;
  engine::Ref<PartsChild> partsChild;
  /// The part number bound.
  int index = 0;

  void OnUpdateData(int indexTemp, int Range) override;
  /// Fills the row, once the depot has started up.
  void loadData();
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
