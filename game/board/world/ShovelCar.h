#pragma once

#include "board/world/SiteCar.h"

/// The shovel car of a station's site.
class ShovelCar : public SiteCar {
  ENGINE_COMPONENT(ShovelCar)
};
