#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The coin-heart-screw square's three offers, drawn each time it opens: money (30 to 60 minutes
/// of income), hearts and screws (80 to 150 each, half as many again while the heart-and-screw
/// skill runs). Bits: 1 money, 2 hearts, 4 screws.
class CoinHeartNejiMasKakuninPop : public BoardPop {
  ENGINE_COMPONENT(CoinHeartNejiMasKakuninPop)

 public:
  engine::Ref<engine::Image> moneyButton, heartButton, nejiButton;
  /// The money offer: whole part with its point, two decimals, unit.
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  engine::Ref<engine::Text> heartText, nejiText;
  double getMoney = 0;
  int32_t getHeart = 0;
  int32_t getNeji = 0;

  /// A heart or screw draw under the skill: 1.5 times, cut toward zero (81 gives 121).
  static int32_t skillBairitsu(int32_t drawn, bool skill);
  /// Draws the three offers and writes them.
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
