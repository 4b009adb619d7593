#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 1 whatever face lies up.
class Dice1 : public Dice {
  ENGINE_COMPONENT(Dice1)

 public:
  int32_t getResult() const override { return 1; }
};
