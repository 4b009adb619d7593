#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of the dice ticket a treasure chest held, which the chest has already granted.
class TakaraGetKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(TakaraGetKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Image> itemWaku;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> itemSetsumeiText;
  engine::Ref<engine::Text> takaraGetKanryouText;
  int32_t itemNo = 0;

  /// A ticket 261 to 267.
  void open(int32_t itemNoTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
