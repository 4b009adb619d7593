#pragma once

#include "board/events/BoardPop.h"

class PartsCustomList;

/// The train-customise popup: the list of the twenty parts with their variant buttons, and a
/// return button (bit 1). A standard popup whose popping frame is the list itself; opening
/// refreshes every row.
class PartsCustomPop : public BoardPop {
  ENGINE_COMPONENT(PartsCustomPop)

 public:
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<PartsCustomList> partsCustomList;

  /// Shows the popup with its return button enabled and refreshes the rows.
  void init() override;
  void onReturnButton() { onButtonFlg |= 1; }

  void remapRefs(const engine::CloneMap& map) override;
};
