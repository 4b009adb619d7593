#pragma once

#include <cstdint>

#include "board/events/BoardPop.h"

/// The popup of the train part just fitted in the depot: bit 1 return.
class PartsToritsukePop : public BoardPop {
  ENGINE_COMPONENT(PartsToritsukePop)

 public:
  int32_t partsNo = 0;

  /// Opens on the part just fitted.
  void open(int32_t partsNoTemp) {
    partsNo = partsNoTemp;
    BoardPop::open();
  }
};
