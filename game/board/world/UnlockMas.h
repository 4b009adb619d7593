#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The marker model of a square on a rail piece; base of the animal and obstacle markers.
class UnlockMas : public engine::Component {
  ENGINE_COMPONENT(UnlockMas)

 public:
  /// The star over a station square that has not been reached yet.
  engine::Ref<engine::GameObject> bigStar;

  void remapRefs(const engine::CloneMap& map) override { map.remap(bigStar); }
};
