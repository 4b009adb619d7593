#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

class PenguinDaiku;

/// A work car of a station's site (the crane car and the shovel car): idle until the hammering
/// starts, then it plays its work animation ("Play") for good. The station shows and hides it and
/// its driver.
class SiteCar : public engine::Component {
 public:
  enum class State : int32_t { Idle = 0, Play = 1 };

  engine::Ref<engine::Animator> animator;
  /// The driver inside (set in the scene).
  engine::Ref<PenguinDaiku> penguinDaiku;

  /// "Play" false, then true unless the state is Idle.
  void setState(State state);
  void play() { setState(State::Play); }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
};
