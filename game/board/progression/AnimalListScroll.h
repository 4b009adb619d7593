#pragma once

#include "app/MyInfiniteScroll.h"

/// The animal list's recycling rows: five data rows of four animals. Its start-up and size rule
/// replace the base list's (the top 10 units lower, 40 more units of run-out at the bottom); the
/// base refresh uses this size rule too.
class AnimalListScroll : public MyInfiniteScroll {
  ENGINE_COMPONENT(AnimalListScroll)

 public:
  void Start() override;
  void SetSize() override;
};
