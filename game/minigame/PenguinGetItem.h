#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// A lure of the minigame: the one the player drops, or a carried copy on a penguin.
class PenguinGetItem : public engine::Component {
  ENGINE_COMPONENT(PenguinGetItem)

 public:
  /// The effect attached when dropped (on a carried template: its sparkle, taken off at the first take).
  engine::Ref<engine::GameObject> itemParticle;
  /// The lure number, from 1.
  int32_t penguinGetItemNo = 1;

  void remapRefs(const engine::CloneMap& map) override { map.remap(itemParticle); }
};
