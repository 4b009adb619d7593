#pragma once

#include "board/events/BoardPop.h"

/// The slot offer of the dice controls: the backdrop `bg` (bit 1) and `returnButton` (bit 4) close
/// it; `rewardButton` (bit 2) plays the video that pays for a game.
class SlotKakuninPop : public BoardPop {
  ENGINE_COMPONENT(SlotKakuninPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> rewardButton;
  engine::Ref<engine::GameObject> returnButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(bg);
    map.remap(rewardButton);
    map.remap(returnButton);
  }
};

/// Builds the hidden offer under `layer`.
SlotKakuninPop* buildSlotKakuninPop(GameScene& scene, engine::GameObject* layer);
