#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The bank's savings popup, shown while something is deposited: the principal, the balance with
/// interest and a further deposit of half the money held. Bits: 1 deposit more (`yesButton`), 2
/// take the savings out (`noButton`). The deposit button follows the income as in
/// PenguinBankMasKakuninPop.
class PenguinBankMasRishiPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasRishiPop)

 public:
  engine::Ref<engine::Image> yesButton;
  engine::Ref<engine::Image> noButton;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  engine::Ref<engine::Text> gankinText1, gankinText2, gankinText3;
  engine::Ref<engine::Text> yokinText1, yokinText2, yokinText3;
  /// The further deposit offered, fixed when the popup opens.
  double nyuukin = 0;

  /// Shows the view with the offer, the principal and the balance.
  void init() override;
  void buttonSetMouseEnable(bool enable) override;
};
