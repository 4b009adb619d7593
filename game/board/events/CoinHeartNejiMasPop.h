#pragma once

#include "board/events/BoardPop.h"
#include "engine/ui/Image.h"

/// The intro popup of the coin-heart-screw square: the seated penguin and its three presents, bit 1 OK.
class CoinHeartNejiMasPop : public BoardPop {
  ENGINE_COMPONENT(CoinHeartNejiMasPop)

 public:
  engine::Ref<engine::Image> yesButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(yesButton);
  }
};
