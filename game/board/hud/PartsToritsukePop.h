#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The notice of the train part just finished in the depot, shown when the board opens on the
/// locomotive: the part's picture by its level, its name in a sentence, its description and its
/// effect. A standard popup with one button, return (bit 1).
class PartsToritsukePop : public BoardPop {
  ENGINE_COMPONENT(PartsToritsukePop)

 public:
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::Image> partsImage;
  engine::Ref<engine::Text> partsNameText;
  engine::Ref<engine::Text> setsumeiText;
  engine::Ref<engine::Text> skillText;
  /// The part shown, 1..20.
  int32_t trainPartsNo = 0;

  /// Opens on part `trainPartsNoTemp`.
  void open(int32_t trainPartsNoTemp) {
    trainPartsNo = trainPartsNoTemp;
    BoardPop::open();
  }
  /// Shows the popup and fills the picture and texts of the part at its level.
  void init() override;
  void onReturnButton() { onButtonFlg |= 1; }

  void remapRefs(const engine::CloneMap& map) override;
};
