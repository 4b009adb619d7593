#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The coin-heart-screw square's present, granted as it opens: exactly the offer of the choice
/// popup for the chosen item (51 money, 52 hearts, 53 screws), through the capped adds. Bit 1 OK.
class CoinHeartNejiMasKanryouPop : public BoardPop {
  ENGINE_COMPONENT(CoinHeartNejiMasKanryouPop)

 public:
  engine::Ref<engine::Image> closeButton;
  engine::Ref<engine::Image> presentIcon;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  int32_t itemNo = 0;

  /// Stores the item, then opens (and grants).
  void open(int32_t itemNoTemp);
  void init() override;

  void remapRefs(const engine::CloneMap& map) override;
};
