#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The intro popup of the big-or-small treasure: the fortune-teller with her two boxes, bit 1 OK.
class TakaraBigSmallEventPop : public BoardPop {
  ENGINE_COMPONENT(TakaraBigSmallEventPop)

 public:
  engine::Ref<engine::Image> yesButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(yesButton);
  }
};
