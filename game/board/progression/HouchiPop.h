#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The income earned while away: the amount, the minutes away, the longest absence that pays and a
/// meter of the one against the other. Bits: 1 video for double, 2 OK (take the amount). It has no
/// return: it closes by OK or by a watched video.
class HouchiPop : public BoardPop {
  ENGINE_COMPONENT(HouchiPop)

 public:
  engine::Ref<engine::Image> rewardButton;
  engine::Ref<engine::Image> okButton;
  /// Filled by the time away over the absence maximum.
  engine::Ref<engine::Image> meter;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  engine::Ref<engine::Text> houchiTimeText;
  engine::Ref<engine::Text> houchiTimeMaxText;
  engine::Ref<engine::Text> timeEndText;

  /// Shown, both buttons on, filled from the owner's amount and the player's time away.
  void init() override;
  /// The amount of the owner scene (the board's houchiMoney), 0 without one.
  double ownerMoney() const;

  void remapRefs(const engine::CloneMap& map) override;
};
