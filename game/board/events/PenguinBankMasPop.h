#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the penguin-bank square: `yesButton` (bit 1) goes in.
class PenguinBankMasPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
};
