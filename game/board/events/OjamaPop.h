#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A closed door picked as the destination: its condition, its price and the unlock button. Bits:
/// 1 background (`bg`), 2 close (`closeButton`), 4 unlock (`kaihouButton`). The unlock button is
/// decided when the popup opens: clickable only with the condition met and the price in hand.
class OjamaPop : public BoardPop {
  ENGINE_COMPONENT(OjamaPop)

 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> closeButton;
  engine::Ref<engine::Image> checkImage1;
  engine::Ref<engine::Image> kaihouButton;
  engine::Ref<engine::Text> joukenText1, joukenText2;
  engine::Ref<engine::Text> kaihouButtonPriceText1, kaihouButtonPriceText2, kaihouButtonPriceText3;
  /// The door, 201 to 206.
  int32_t itemNo = 0;

  void open(int32_t itemNoTemp) {
    itemNo = itemNoTemp;
    BoardPop::open();
  }
  /// Shows the view with the door's condition and price, then the unlock button's state.
  void init() override;
  /// The unlock button: "扉解放ポップ_解放ボタンa" and clickable with the buttons when the condition
  /// is met and the price is affordable, else "扉解放ポップ_解放ボタンb" and not clickable.
  void buttonUpdate();
  /// The background and the close button only.
  void buttonSetMouseEnable(bool enable) override;
  /// The unlock button is usable (as decided by the last buttonUpdate).
  bool kaihouEnable = false;
};
