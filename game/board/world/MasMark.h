#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "data/StatusManager.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// One reachable end of the current dice total: the square, the train's heading on arrival, and
/// the route that leads there. Made hidden by the route search; while shown it spins 4 degrees a
/// frame, bobs between heights 2 and 1 once a second and takes taps (bit 1).
class MasMark : public engine::Component {
  ENGINE_COMPONENT(MasMark)

 public:
  int32_t placeX = 0;
  int32_t placeY = 0;
  StatusManager::TrainHoukou houkou = StatusManager::TrainHoukou::None;
  /// Index of the route in the board's route lists.
  int32_t rootNo = 0;
  /// 1 the mark was tapped.
  int32_t onButtonFlg = 0;
  int32_t masMarkButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  engine::SequenceHandle upDownSequence;

  /// Stops the bobbing.
  void _remove();

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override;
  void onUpdate() override;
};
