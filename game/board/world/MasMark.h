#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "data/StatusManager.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// One reachable end of the current dice total: the square, the train's heading on arrival, and
/// the route that leads there.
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
  engine::SequenceHandle upDownSequence;

  /// Stops the bobbing.
  void _remove() {
    if (upDownSequence) upDownSequence->kill();
    upDownSequence.reset();
  }

 protected:
  void onDestroy() override { _remove(); }
};
