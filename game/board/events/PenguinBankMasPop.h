#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the penguin-bank square: bit 1 OK.
class PenguinBankMasPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasPop)
};
