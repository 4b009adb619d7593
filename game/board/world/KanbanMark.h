#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The mark over a station's signboard: it spins 4 degrees a frame and bobs between heights 5 and
/// 4.5 once a second while shown.
class KanbanMark : public engine::Component {
  ENGINE_COMPONENT(KanbanMark)

 public:
  engine::SequenceHandle upDownSequence;

  /// Stops the bobbing.
  void _remove();

 protected:
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onUpdate() override;
};
