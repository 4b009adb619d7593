#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the thanksgiving square: bit 1 OK.
class KansyasaiMasPop : public BoardPop {
  ENGINE_COMPONENT(KansyasaiMasPop)
};
