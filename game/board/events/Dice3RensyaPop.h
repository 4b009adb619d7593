#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The three-dice notice, shown when the third station opens: from then on the dice controls offer
/// the three-dice shot. Bit 1 OK.
class Dice3RensyaPop : public BoardPop {
  ENGINE_COMPONENT(Dice3RensyaPop)

 public:
  engine::Ref<engine::Image> okButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(okButton);
  }
};
