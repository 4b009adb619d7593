#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// The station detail popup: bit 1 background, 2 return, 4 level-up, 8 unlock, 0x10 step size, 0x20 warp.
class StationSyousaiPop : public BoardPop {
  ENGINE_COMPONENT(StationSyousaiPop)

 public:
  int32_t stationNo = 0;

  /// Opens on a station.
  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  /// Re-evaluates which buttons are usable (their prices come with the station screens).
  void buttonUpdate() {}
};
