#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The big-or-small treasure's choice: bit 1 the big box, bit 2 the small one.
class TakaraBigSmallEventKakuninPop : public BoardPop {
  ENGINE_COMPONENT(TakaraBigSmallEventKakuninPop)

 public:
  engine::Ref<engine::Image> bigBoxButton;
  engine::Ref<engine::Image> smallBoxButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(bigBoxButton);
    map.remap(smallBoxButton);
  }
};
