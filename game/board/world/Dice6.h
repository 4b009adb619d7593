#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 6 whatever face lies up.
class Dice6 : public Dice {
  ENGINE_COMPONENT(Dice6)

 public:
  int32_t getResult() const override { return 6; }
};
