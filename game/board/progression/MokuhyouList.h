#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// The goal list screen, hidden until opened. Its header and footer are moved by the board's
/// tall-screen layout shift.
class MokuhyouList : public engine::Component {
  ENGINE_COMPONENT(MokuhyouList)

 public:
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> footer;

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(header);
    map.remap(footer);
  }
};
