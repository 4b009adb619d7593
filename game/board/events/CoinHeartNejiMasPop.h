#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the coin-heart-screw square: bit 1 OK.
class CoinHeartNejiMasPop : public BoardPop {
  ENGINE_COMPONENT(CoinHeartNejiMasPop)
};
