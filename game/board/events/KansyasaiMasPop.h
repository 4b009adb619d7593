#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the thanksgiving square: `yesButton` (bit 1) starts the ceremony.
class KansyasaiMasPop : public BoardPop {
  ENGINE_COMPONENT(KansyasaiMasPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
};
