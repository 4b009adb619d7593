#pragma once

#include "app/MyInfiniteScroll.h"

/// The parts list's recycling rows, one data row per part (Range 20), part 1 at the top.
class PartsListScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(PartsListScroll)

 public:
  void Start() override;
  void SetSize() override;
};
