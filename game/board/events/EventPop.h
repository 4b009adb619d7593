#pragma once

#include <array>
#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The message popup of the merchant penguin, the big-or-small treasure and the penguin bank: one
/// of eight messages, with the merchant's price or an amount where the message has one, and one
/// or two buttons (bit 1 `yesButton`, bit 2 `noButton`). A one-button message shows only
/// `noButton`, captioned "閉じる".
class EventPop : public BoardPop {
  ENGINE_COMPONENT(EventPop)

 public:
  /// Which message.
  enum class EventNo {
    PenguinMoneyEvent1 = 0,
    PenguinMoneyEvent2 = 1,
    PenguinMoneyEvent3 = 2,
    PenguinMoneyEvent4 = 3,
    TakaraBigSmallEvent1 = 4,
    TakaraBigSmallEvent2 = 5,
    PenguinBankMasEvent1 = 6,
    PenguinBankMasEvent2 = 7,
  };

  /// Horizontal offset of the two buttons of a yes/no message, stage units.
  static constexpr float YES_NO_BUTTON_X = 124;
  /// The message texts by `eventNo`.
  static const std::array<const char*, 8> EVENT_STRINGS;

  engine::Ref<engine::Image> yesButton;
  engine::Ref<engine::Image> noButton;
  /// The amount frame under the message.
  engine::Ref<engine::Image> moneyWaku;
  engine::Ref<engine::Image> presentIcon;
  engine::Ref<engine::Text> eventText;
  engine::Ref<engine::Text> yesButtonText;
  engine::Ref<engine::Text> noButtonText;
  /// The merchant's price line: whole part with its point, two decimals, unit.
  engine::Ref<engine::Text> priceText1, priceText2, priceText3;
  /// The amount inside `moneyWaku`, in the same three parts.
  engine::Ref<engine::Text> moneyText1, moneyText2, moneyText3;
  EventNo eventNo = EventNo::PenguinMoneyEvent1;
  /// The price or amount shown; 0 for the messages without one.
  double moneySpecPrice = 0;

  /// Stores the message and its amount, then opens as a standard popup.
  void open(EventNo eventNoTemp, double moneySpecPriceTemp);
  /// Places the buttons and the amount frame for the message and writes its texts.
  void init() override;

 private:
  void placeButtons(bool yesNo);
};
