#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
}

/// The bank's withdraw choice, over the savings popup. Bits: 1 withdraw (`yesButton`), 2 back
/// (`noButton`), 4 withdraw twice the balance after a video (`rewardButton`).
class PenguinBankMasRewardPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasRewardPop)

 public:
  engine::Ref<engine::Image> yesButton;
  engine::Ref<engine::Image> noButton;
  engine::Ref<engine::Image> rewardButton;
};
