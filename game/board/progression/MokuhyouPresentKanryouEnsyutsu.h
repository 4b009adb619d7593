#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of a goal reward received: the item, its amount, and one more of the item in
/// the player's counts at every opening.
class MokuhyouPresentKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(MokuhyouPresentKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> itemWaku;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> mokuhyouPresentKanryouText;
  engine::Ref<engine::Text> itemValueText1, itemValueText2, itemValueText3;
  int32_t itemNo = 0;
  double itemValue = 0;

  /// Item 51 (money), 52 (hearts) or 53 (screws) and its amount.
  void open(int32_t itemNoTemp, double itemValueTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
