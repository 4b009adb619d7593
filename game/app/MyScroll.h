#pragma once

#include "app/MyInfiniteScroll.h"

/// A recycling list with no behaviour of its own.
class MyScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(MyScroll)
};
