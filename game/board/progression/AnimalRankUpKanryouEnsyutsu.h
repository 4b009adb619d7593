#pragma once

#include <vector>

#include "board/progression/KanryouEnsyutsu.h"

namespace engine {
class Text;
}

/// The presentation of a friendship raised by one level: the animal, its effect and stars before
/// and after; its lamps drop with a third lamp picture.
class AnimalRankUpKanryouEnsyutsu : public KanryouEnsyutsu {
  ENGINE_COMPONENT(AnimalRankUpKanryouEnsyutsu)

 public:
  engine::Ref<engine::Image> animalWaku;
  engine::Ref<engine::Image> animalImage;
  /// Star k (from 1) is shown up to the level before (stars1) and the level now (stars2).
  std::vector<engine::Ref<engine::Image>> stars1, stars2;
  engine::Ref<engine::Text> animalNameText;
  engine::Ref<engine::Text> animalSpecText1, animalSpecText2;
  engine::Ref<engine::Text> animalRankUpKanryouText;
  int32_t animalNo = 0;

  /// The friendship is already raised.
  void open(int32_t animalNoTemp);
  void init();

  void remapRefs(const engine::CloneMap& map) override;
};
