#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the minigame square: bit 1 OK.
class MiniGameMasPop : public BoardPop {
  ENGINE_COMPONENT(MiniGameMasPop)
};
