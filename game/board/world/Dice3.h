#pragma once

#include <cstdint>

#include "board/world/Dice.h"

/// A ticket die: it counts 3 whatever face lies up.
class Dice3 : public Dice {
  ENGINE_COMPONENT(Dice3)

 public:
  int32_t getResult() const override { return 3; }
};
