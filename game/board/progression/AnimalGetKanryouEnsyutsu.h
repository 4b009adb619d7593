#pragma once

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of a sea animal just befriended: its name, picture, its level-1 effect and the
/// share button; its lamps drop with a third lamp picture.
class AnimalGetKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(AnimalGetKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> animalWaku;
  engine::Ref<engine::Image> animalImage;
  engine::Ref<engine::Text> animalNameText;
  engine::Ref<engine::Text> animalSpecText;
  engine::Ref<engine::Text> animalGetKanryouText;
  int32_t animalNo = 0;

  void open(int32_t animalNoTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
