#pragma once

#include "board/events/BoardPop.h"

/// The popup of a sea animal found on its square: bit 1 OK.
class AnimalGetPop : public BoardPop {
  ENGINE_COMPONENT(AnimalGetPop)
};
