#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The pulsing badge on a bar button: while enabled it pulses (scale 0.5, 1, 0.5, 1 at 0.2 s a
/// step, then 2 s of rest), forever; disabling or destroying it stops the pulse.
class Notice : public engine::Component {
  ENGINE_COMPONENT(Notice)

 public:
  /// The pulse loop.
  engine::SequenceHandle noticeSequence;

  /// The badge is shown (active in the hierarchy), which is what the tip ticker looks at.
  bool isVisible() const { return gameObject().activeInHierarchy(); }
  /// Stops the pulse.
  void _remove();

 protected:
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
};
