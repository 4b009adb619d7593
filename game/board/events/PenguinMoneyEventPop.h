#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The intro popup of the merchant penguin: the merchant with his banknotes, bit 1 OK.
class PenguinMoneyEventPop : public BoardPop {
  ENGINE_COMPONENT(PenguinMoneyEventPop)

 public:
  engine::Ref<engine::Image> yesButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(yesButton);
  }
};
