#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 4 whatever face lies up.
class Dice4 : public Dice {
  ENGINE_COMPONENT(Dice4)

 public:
  int32_t getResult() const override { return 4; }
};
