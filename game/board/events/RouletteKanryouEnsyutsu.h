#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of the roulette's prize, which it grants as it opens: coins (income of 1800 to
/// 3600 seconds), hearts or screws (80 to 150, half as many again under the heart-and-screw
/// skill), one gunpowder, or a dice ticket.
class RouletteKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(RouletteKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Image> itemWaku;
  engine::Ref<engine::Image> itemImage;
  /// The amount's frame for coins, hearts, screws and gunpowder.
  engine::Ref<engine::Image> coinHeartNejiWaku;
  engine::Ref<engine::Image> presentIcon;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> itemSetsumeiText;
  engine::Ref<engine::Text> rouletteKanryouText;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  int32_t itemNo = 0;

  /// Item 51 to 54 or a ticket 261 to 267.
  void open(int32_t itemNoTemp);
  void init();

  /// Hearts or screws granted for a roll: the roll, times 1.5 while the heart-and-screw skill runs,
  /// cut to a whole number.
  static int32_t heartNejiAmount(int32_t roll, bool skill);

  void remapRefs(const engine::CloneMap& map) override;
};
