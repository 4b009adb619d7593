#pragma once

#include "board/events/BoardPop.h"

/// The popup of a sea animal found on its square: a picture, a message and one yes button (bit 1),
/// whose tap the board turns into the animal-get sequence.
class AnimalGetPop : public BoardPop {
  ENGINE_COMPONENT(AnimalGetPop)

 public:
  engine::Ref<engine::GameObject> yesButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(yesButton);
  }
};
