#pragma once

#include "board/events/BoardPop.h"

/// The idle-income popup: bit 1 video bonus, bit 2 OK.
class HouchiPop : public BoardPop {
  ENGINE_COMPONENT(HouchiPop)
};
