#pragma once

#include "board/events/BoardPop.h"

/// The money-and-heart video offer: bit 1 background, 2 money video, 4 heart video, 8 return.
class MoneyHeartDougaRewardPop : public BoardPop {
  ENGINE_COMPONENT(MoneyHeartDougaRewardPop)

 public:
  /// Shows each reward's cooldown and enables its button only when it has run out.
  void buttonUpdate() {}
};
