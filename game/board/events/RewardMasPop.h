#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the reward square: bit 1 OK.
class RewardMasPop : public BoardPop {
  ENGINE_COMPONENT(RewardMasPop)
};
