#pragma once

#include "board/events/BoardPop.h"

/// The offer to ready all three skills for one video. Bits: 1 background, 2 video, 4 return.
class SkillChargeKakuninPop : public BoardPop {
  ENGINE_COMPONENT(SkillChargeKakuninPop)
};
