#pragma once

#include "app/MyInfiniteScroll.h"

/// The goal list's rows: one row object per goal, never recycled (nine goals, nine rows). The
/// bottom bound is the content height less half the viewport, but never above the top bound.
class MokuhyouListScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(MokuhyouListScroll)

 public:
  void Start() override;
  void SetSize() override;
};
