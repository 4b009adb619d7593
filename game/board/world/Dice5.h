#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 5 whatever face lies up.
class Dice5 : public Dice {
  ENGINE_COMPONENT(Dice5)

 public:
  int32_t getResult() const override { return 5; }
};
