#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class PartsCustomListNode;
class PartsCustomListScroll;

/// The list inside the customise popup: its recycling scroll and the row objects, registered as
/// they first get a row (entry 0 holds none, so the list holds one entry per row object).
class PartsCustomList : public engine::Component {
  ENGINE_COMPONENT(PartsCustomList)

 public:
  engine::Ref<PartsCustomListScroll> partsCustomListScroll;
  std::vector<engine::Ref<PartsCustomListNode>> partsCustomListNodes;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the list and refreshes the rows.
  void init();
  /// Refreshes every registered row.
  void listUpdate();
  /// Passes the enable state to every registered row's buttons.
  void buttonSetMouseEnable(bool enable);
  /// With fadeFlg 1 a 0.5 s fade in, else shown at once.
  void open(int32_t fadeFlg);
  /// With fadeFlg 1 a 0.5 s fade out, then hidden; else hidden at once.
  void close(int32_t fadeFlg);
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override { partsCustomListNodes.assign(1, {}); }
  void onDestroy() override { _remove(); }
};
