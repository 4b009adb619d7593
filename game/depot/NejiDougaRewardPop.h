#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The screw video offer: the screws a video pays and the video button, disabled with a countdown
/// while the cooldown runs. Bits: 1 background, 2 watch, 4 return.
class NejiDougaRewardPop : public BoardPop {
  ENGINE_COMPONENT(NejiDougaRewardPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::Image> nejiRewardButton, returnButton, nejiIntervalWaku;
  engine::Ref<engine::Text> nejiText, nejiIntervalText;
  int32_t nejiDougaRewardNeji = 0;

  void init() override;
  /// The countdown panel and the video button from the cooldown.
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};

/// The notice after a granted screw video, repeating the screws paid. Bit 1: OK.
class NejiDougaRewardKanryouPop : public BoardPop {
  ENGINE_COMPONENT(NejiDougaRewardKanryouPop)

 public:
  engine::Ref<NejiDougaRewardPop> nejiDougaRewardPop;
  engine::Ref<engine::Image> okButton;
  engine::Ref<engine::Text> nejiText;

  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
