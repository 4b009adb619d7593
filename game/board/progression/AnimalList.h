#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The animal list screen, hidden until opened. Its footer and scroll area are moved by the
/// board's tall-screen layout shift.
class AnimalList : public engine::Component {
  ENGINE_COMPONENT(AnimalList)

 public:
  engine::Ref<engine::GameObject> footer;
  engine::Ref<engine::GameObject> animalListScroll;

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(footer);
    map.remap(animalListScroll);
  }
};
