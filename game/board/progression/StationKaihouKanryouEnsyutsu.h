#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// STAND-IN until the completion presentations are built: a plain notice with OK (bit 1), opened
/// by the station sequences and closed on its button (scene/GameSceneStandIns.cpp).
class StationKaihouKanryouEnsyutsu : public BoardPop {
  ENGINE_COMPONENT(StationKaihouKanryouEnsyutsu)

 public:
  int32_t stationNo = 0;

  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
};
