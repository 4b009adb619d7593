#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The board's dice cannon: the turret that turns with the camera while aiming, and the muzzle the
/// dice leave from.
class Cannon : public engine::Component {
  ENGINE_COMPONENT(Cannon)

 public:
  engine::Ref<engine::GameObject> mawasu;
  engine::Ref<engine::GameObject> group085;

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(mawasu);
    map.remap(group085);
  }
};
