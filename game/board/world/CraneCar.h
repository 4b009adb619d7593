#pragma once

#include "board/world/SiteCar.h"

/// The crane car of a station's site.
class CraneCar : public SiteCar {
  ENGINE_COMPONENT(CraneCar)
};
