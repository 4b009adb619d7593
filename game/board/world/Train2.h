#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class Train1;

/// The rear car of the board's train, trailing the front car at a fixed spacing along its
/// facing. It carries the reward chest and shows a coin pile and a heart pile while the money and
/// heart video rewards are ready.
class Train2 : public engine::Component {
  ENGINE_COMPONENT(Train2)

 public:
  /// Distance between the two cars' centres, world units.
  static constexpr float CAR_SPACING = 7.4f;

  engine::Ref<Train1> train1;
  /// The body that sways.
  engine::Ref<engine::GameObject> train;
  /// The reward chest and its closed lid.
  engine::Ref<engine::GameObject> chestReward;
  engine::Ref<engine::GameObject> chestClosed;
  /// The coin and heart piles on the chest.
  engine::Ref<engine::GameObject> coins;
  engine::Ref<engine::GameObject> hearts;
  /// The chest's resting local height, read when the car is created.
  float fallChestRewardY = 0;
  /// 1 its reward chest was tapped.
  int32_t onButtonFlg = 0;
  /// The sway and the chest drop.
  engine::SequenceHandle thisSequence;
  engine::SequenceHandle fallChestRewardSequence;

  /// The endless sway of the body (height scale 1.25 to 1.2), or still at 1.2.
  void setTrainYure(bool enable);
  /// Drops the reward chest from 10 units above its resting height over 2 s.
  void fallChestReward();
  /// Shows the coin pile while the money reward is ready and the heart pile while the heart one is.
  void timeUpdate();
  /// Shows the fitted rear-car parts (the rear car has no variants yet).
  void trainUpdate() {}
  /// Stops its tweens.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onLateUpdate() override;
  void onDestroy() override { _remove(); }
};
