#pragma once

#include "app/MyInfiniteScroll.h"

/// The customise list's recycling rows, one data row per train part.
class PartsCustomListScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(PartsCustomListScroll)
};
