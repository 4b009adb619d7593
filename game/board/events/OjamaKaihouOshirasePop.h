#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The notice of a door's condition and price, with or without the stamp on its tick mark.
/// Bit 1 `okButton`.
class OjamaKaihouOshirasePop : public BoardPop {
  ENGINE_COMPONENT(OjamaKaihouOshirasePop)

 public:
  engine::Ref<engine::Image> okButton;
  engine::Ref<engine::Image> checkImage1;
  engine::Ref<engine::Text> joukenText1, joukenText2;
  engine::Ref<engine::Text> kaihouPriceText1, kaihouPriceText2, kaihouPriceText3;
  int32_t itemNo = 0;
  bool checkImage1AnimationFlg = false;
  engine::SequenceHandle checkImage1Sequence;

  void open(int32_t itemNoTemp, bool checkImage1AnimationFlgTemp) {
    itemNo = itemNoTemp;
    checkImage1AnimationFlg = checkImage1AnimationFlgTemp;
    BoardPop::open();
  }
  /// The condition and price; with the stamp, the tick grows in after 1 s with its sound.
  void init() override;
  /// Stops both animations where they are.
  void _remove();

 protected:
  void onDestroy() override { _remove(); }
};
