#pragma once

#include "board/world/Penguin.h"

/// The fortune-teller of the big-or-small treasure: a penguin its event finds by type and drives
/// through its actions alone (its present hooks stay empty).
class TakaraBigSmallPenguin : public Penguin {
  ENGINE_COMPONENT(TakaraBigSmallPenguin)
};
