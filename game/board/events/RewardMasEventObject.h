#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class RewardMasPenguin;

/// The reward square's stage beside the board: the seated host with its present and a display
/// whose screens take turns every 2 s, event or not.
class RewardMasEventObject : public engine::Component {
  ENGINE_COMPONENT(RewardMasEventObject)

 public:
  /// Seconds a screen stays before the next.
  static constexpr float SCREEN_CHANGE_TIME = 2;

  engine::Ref<engine::GameObject> cameraPoint;
  /// Shown one at a time; at least one.
  std::vector<engine::Ref<engine::GameObject>> screens;
  engine::Ref<RewardMasPenguin> rewardMasPenguin;
  int32_t screenNo = 0;
  float screenChangeTime = 0;

  /// The present hidden, the host beckons.
  void rewardMasEventStart();
  /// The host hands over the present (its animation shows it).
  void rewardOK();
  /// Hides the present.
  void presentHide();

 protected:
  void onUpdate() override;
};

/// Builds the stage under `parent`.
RewardMasEventObject* buildRewardMasEventObject(engine::GameObject* parent);
