#pragma once

#include "board/events/BoardPop.h"

/// The treasure-square popup: bit 1 OK.
class TakaraGetPop : public BoardPop {
  ENGINE_COMPONENT(TakaraGetPop)
};
