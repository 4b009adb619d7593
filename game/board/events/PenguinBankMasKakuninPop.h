#pragma once

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The bank's deposit offer: half the money held when it opened (`nyuukin`). Bits: 1 deposit
/// (`yesButton`), 2 no (`noButton`). With no income there is nothing to measure a deposit in: the
/// deposit button is greyed and takes no clicks, like an unaffordable one.
class PenguinBankMasKakuninPop : public BoardPop {
  ENGINE_COMPONENT(PenguinBankMasKakuninPop)

 public:
  engine::Ref<engine::Image> yesButton;
  engine::Ref<engine::Image> noButton;
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  /// The deposit offered, fixed when the popup opens.
  double nyuukin = 0;

  /// Shows the view with half the money held.
  void init() override;
  void buttonSetMouseEnable(bool enable) override;
};

/// The deposit button of the bank's offer and savings popups: clickable with `enable` only while a
/// deposit can be measured (an income above 0), greyed otherwise.
void penguinBankMasDepositButton(const engine::Ref<engine::Image>& button, bool enable);
