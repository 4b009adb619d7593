#pragma once

#include "board/events/BoardPop.h"

/// The slot offer of the dice controls. Bit 4 closes it.
class SlotKakuninPop : public BoardPop {
  ENGINE_COMPONENT(SlotKakuninPop)
};
