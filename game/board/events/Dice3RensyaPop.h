#pragma once

#include "board/events/BoardPop.h"

/// The three-dice notice, shown when the third station opens: from then on the dice controls offer
/// the three-dice shot. Bit 1 OK.
class Dice3RensyaPop : public BoardPop {
  ENGINE_COMPONENT(Dice3RensyaPop)
};
