#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the penguin-money chance event: bit 1 OK.
class PenguinMoneyEventPop : public BoardPop {
  ENGINE_COMPONENT(PenguinMoneyEventPop)
};
