#pragma once

#include "board/world/Animal.h"

/// The golden whale of the money skill: it swims its loop once, from point 0 round to point 0, at
/// 1.5 world units per frame, and deactivates itself at the end of the pass.
class GoldKujira : public Animal {
  ENGINE_COMPONENT(GoldKujira)

 public:
  static constexpr float MOVE_SPEED = 1.5f;

  /// One frame of travel; the leg that returns to point 0 ends the pass.
  void gotoTargetPosition() override;

 protected:
  void onCreate() override {
    Animal::onCreate();
    moveSpeed = MOVE_SPEED;
  }
};
