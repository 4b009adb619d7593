#pragma once

#include <cstdint>
#include <vector>

#include "app/INode.h"
#include "app/MyInfiniteScroll.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class GameScene;
class StationChild;

/// The station list's recycling rows: scrolled to the top when it first starts, and a range that
/// lets the first row sit 100 units under the top of the visible area.
class StationListScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(StationListScroll)

 public:
  void Start() override;
  void SetSize() override;
};

/// The node of one row: binds a station number to its StationChild, hiding rows beyond the range.
class StationListNode : public engine::Component, public INode {
  ENGINE_COMPONENT(StationListNode)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<StationChild> stationChild;
  /// The station bound to the row.
  int32_t index = 0;

  void OnUpdateData(int indexTemp, int range) override;
  /// Fills the row once the board has started; a row bound beyond `stationListRange` is hidden, one
  /// bound within it shown again.
  void loadData();
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};

/// The full-screen station list: bits 1 return, 2 step selector. Every node bound at least once is
/// in `stationListNodes` (entry 0 is an empty placeholder), which the board walks for the rows' bits.
class StationList : public engine::Component {
  ENGINE_COMPONENT(StationList)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> footer;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Image> stationLvupx10SelectButton;
  engine::Ref<StationListScroll> stationListScroll;
  std::vector<engine::Ref<StationListNode>> stationListNodes{engine::Ref<StationListNode>()};
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  void open();
  void close();
  void init();
  void listRangeUpdate();
  void listUpdate();
  /// The selector's picture by the step flag.
  void buttonUpdate();
  void buttonSetMouseEnable(bool enable);
  /// Registers a node on its first binding.
  void addNode(StationListNode* node);
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
