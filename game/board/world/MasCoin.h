#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// A pickup model over its square: it spins 4 degrees a frame and, while shown, bobs half a unit
/// below its rest height and back, a second each way.
class MasCoin : public engine::Component {
  ENGINE_COMPONENT(MasCoin)

 public:
  /// The rest local height, read when created.
  float initY = 0;
  engine::SequenceHandle upDownSequence;

  /// Stops the bobbing.
  void _remove();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onUpdate() override;
};
