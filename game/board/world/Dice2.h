#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 2 whatever face lies up.
class Dice2 : public Dice {
  ENGINE_COMPONENT(Dice2)

 public:
  int32_t getResult() const override { return 2; }
};
