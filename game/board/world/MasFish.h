#pragma once

#include "board/world/UnlockMas.h"

/// The marker of a sea-animal square: the fish and the bottle beside it.
class MasFish : public UnlockMas {
  ENGINE_COMPONENT(MasFish)

 public:
  engine::Ref<engine::GameObject> mas_fish;
  engine::Ref<engine::GameObject> bottle;

  void remapRefs(const engine::CloneMap& map) override {
    UnlockMas::remapRefs(map);
    map.remap(mas_fish);
    map.remap(bottle);
  }
};
