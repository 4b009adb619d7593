#pragma once

#include "board/events/BoardPop.h"

/// The gunpowder-recovery popup. The board tells it when the recovery time has come and refreshes
/// its countdown every second.
class KayakuKaifukuPop : public BoardPop {
  ENGINE_COMPONENT(KayakuKaifukuPop)

 public:
  /// The recovery time has come; acts once per opening.
  void kayakuIntervalTimeUp() {}
  /// Refreshes the countdown.
  void timeUpdate() {}
};
