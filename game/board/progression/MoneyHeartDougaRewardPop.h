#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The offer of two rewards, each for one video: three hours of income, or 300 hearts. Each
/// reward cools down 15 minutes after it was taken, its countdown shown over its button. Bits:
/// 1 background, 2 money video, 4 heart video, 8 return. The amounts are fixed when it opens; the
/// board pays exactly those.
class MoneyHeartDougaRewardPop : public BoardPop {
  ENGINE_COMPONENT(MoneyHeartDougaRewardPop)

 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> moneyRewardButton;
  engine::Ref<engine::Image> heartRewardButton;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Image> moneyIntervalWaku;
  engine::Ref<engine::Image> heartIntervalWaku;
  engine::Ref<engine::Image> moneyImage;
  engine::Ref<engine::Image> heartImage;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  engine::Ref<engine::Text> heartText;
  engine::Ref<engine::Text> moneyIntervalText;
  engine::Ref<engine::Text> heartIntervalText;
  /// The money offered (income per second x 10800), fixed at init.
  double moneyDougaRewardMoney = 0;
  /// The hearts offered, fixed at init.
  int32_t heartDougaRewardHeart = 0;

  /// Shows the popup, fixes and shows the offer, then each reward's cooldown.
  void init() override;
  /// Each reward: its icon and a clickable button when its cooldown has run out, else the plate
  /// with the countdown and no clicks (whatever buttonEnable says).
  void buttonUpdate();

  void remapRefs(const engine::CloneMap& map) override;
};
