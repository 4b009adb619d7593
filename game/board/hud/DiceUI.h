#pragma once

#include <cstdint>

#include "engine/core/Component.h"

/// The dice controls, hidden until a throw starts: bits 1 launch, 2 return, 4 ticket, 8 slot,
/// 0x10 and 0x20 mode switch.
class DiceUI : public engine::Component {
  ENGINE_COMPONENT(DiceUI)

 public:
  int32_t onButtonFlg = 0;
  /// Three-dice mode.
  bool dice3SelectFlg = false;

  /// Refreshes the controls' buttons.
  void buttonUpdate() {}
  /// Stops its tweens.
  void _remove() {}
};
