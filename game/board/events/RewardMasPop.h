#pragma once

#include "board/events/BoardPop.h"

/// The intro popup of the reward square: `yesButton` (bit 1) goes to the host.
class RewardMasPop : public BoardPop {
  ENGINE_COMPONENT(RewardMasPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
};
