#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the minigame square: `yesButton` (bit 1) leaves for the lure minigame.
class MiniGameMasPop : public BoardPop {
  ENGINE_COMPONENT(MiniGameMasPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
};
