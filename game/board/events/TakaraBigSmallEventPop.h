#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the big-or-small treasure chance event: bit 1 OK.
class TakaraBigSmallEventPop : public BoardPop {
  ENGINE_COMPONENT(TakaraBigSmallEventPop)
};
