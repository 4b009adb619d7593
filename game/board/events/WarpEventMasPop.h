#pragma once

#include "board/events/BoardPop.h"

/// The warp-square popup: bit 1 OK.
class WarpEventMasPop : public BoardPop {
  ENGINE_COMPONENT(WarpEventMasPop)
};
