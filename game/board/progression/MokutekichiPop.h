#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// The next-destination popup shown on entering the board from the title: bit 1 OK.
class MokutekichiPop : public BoardPop {
  ENGINE_COMPONENT(MokutekichiPop)

 public:
  /// A station number 1 to 20, or an obstacle's item number 201 to 206.
  int32_t mokutekichiStationNo = 0;

  /// Opens on a destination: a station or an obstacle.
  void open(int32_t target) {
    mokutekichiStationNo = target;
    BoardPop::open();
  }
};
