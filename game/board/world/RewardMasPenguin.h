#pragma once

#include "board/world/Penguin.h"

/// The reward square's host: seated whenever its event object is shown, it hands over `present`,
/// which its hand-over animation shows with a pop.
class RewardMasPenguin : public Penguin {
  ENGINE_COMPONENT(RewardMasPenguin)

 public:
  /// The present in the host's flipper (hidden by the event until the hand-over shows it).
  engine::Ref<engine::GameObject> present;

  void presentVisible() override;
  void presentSound() override;

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
};
