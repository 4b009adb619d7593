#pragma once

#include "board/events/BoardPop.h"

/// Tells the player that no video could be played. Bit 2 closes it.
class DougaMissPop : public BoardPop {
  ENGINE_COMPONENT(DougaMissPop)
};
