#pragma once

#include <cstdint>
#include <vector>

#include "board/events/BoardPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The question whether to spend 600 hearts on a closer friendship with the animal selected in the
/// animal list: its picture, the price, its effect and stars now and after. Bits: 1 background,
/// 2 yes, 4 return. It checks neither price nor level; the list and the board do.
class AnimalRankUpPop : public BoardPop {
  ENGINE_COMPONENT(AnimalRankUpPop)

 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> yesButton;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Image> animalImage;
  /// Stars now and after the raise; star k (from 1) is shown at level k and above.
  std::vector<engine::Ref<engine::Image>> stars1;
  std::vector<engine::Ref<engine::Image>> stars2;
  engine::Ref<engine::Text> animalNameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> koukaText1;
  engine::Ref<engine::Text> koukaText2;
  /// The animal asked about, 1 to 20; the board reads it on yes.
  int32_t animalNo = 1;

  /// Fills the popup for the animal, then the standard pop-in.
  void open(int32_t animalNoTemp);
  /// Shows the popup with its buttons on and fills it.
  void init() override;
};
