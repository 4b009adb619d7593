#pragma once

#include "board/events/BoardPop.h"

/// The warp-square popup: `yesButton` (bit 1) throws the train to the square's landing.
class WarpEventMasPop : public BoardPop {
  ENGINE_COMPONENT(WarpEventMasPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
};
