#pragma once

#include "board/events/BoardPop.h"

/// The popup of the pickups collected on the way: bit 1 close.
class ItemGetPop : public BoardPop {
  ENGINE_COMPONENT(ItemGetPop)
};
