#pragma once

#include "board/events/BoardPop.h"

/// The reward square's question: watch a video for dice tickets? Bits: 1 yes (`yesButton`), 2 no
/// (`noButton`).
class RewardMasKakuninPop : public BoardPop {
  ENGINE_COMPONENT(RewardMasKakuninPop)

 public:
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> noButton;
};
