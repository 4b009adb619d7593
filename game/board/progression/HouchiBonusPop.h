#pragma once

#include "board/events/BoardPop.h"

/// The popup of the doubled idle income: bit 1 OK.
class HouchiBonusPop : public BoardPop {
  ENGINE_COMPONENT(HouchiBonusPop)
};
