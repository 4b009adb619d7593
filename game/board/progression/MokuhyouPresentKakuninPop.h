#pragma once

#include "board/events/BoardPop.h"

/// The choice of one of the three present boxes: bits 1 left, 2 centre, 4 right.
class MokuhyouPresentKakuninPop : public BoardPop {
  ENGINE_COMPONENT(MokuhyouPresentKakuninPop)
};
