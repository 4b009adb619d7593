#pragma once

#include "board/world/Penguin.h"

class MasCoin;

/// The coin-heart-screw square's seated penguin: it hands over the chosen prize's marker, which
/// its event attaches to `itemPoint` hidden and its hand-over animation shows with a pop.
class CoinHeartNejiMasPenguin : public Penguin {
  ENGINE_COMPONENT(CoinHeartNejiMasPenguin)

 public:
  /// The coin, heart or screw marker in the flipper; the event owns and destroys it.
  engine::Ref<MasCoin> present;

  void presentVisible() override;
  void presentSound() override;

  void remapRefs(const engine::CloneMap& map) override;
};
