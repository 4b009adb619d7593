#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// The popup shown when a station's unlock condition is met: bit 1 yes, bit 2 no.
class StationKaihouJoukenTasseiPop : public BoardPop {
  ENGINE_COMPONENT(StationKaihouJoukenTasseiPop)

 public:
  /// The station (item number of its square) the popup is about.
  int32_t stationNo = 0;

  /// Opens on a station.
  void open(int32_t stationNoTemp) {
    stationNo = stationNoTemp;
    BoardPop::open();
  }
  /// Re-evaluates which buttons are usable (their prices come with the station screens).
  void buttonUpdate() {}
};
