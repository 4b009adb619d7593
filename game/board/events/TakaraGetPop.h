#pragma once

#include "board/events/BoardPop.h"

/// The treasure-square popup: a chest was found; `yesButton` (bit 1) opens it.
class TakaraGetPop : public BoardPop {
  ENGINE_COMPONENT(TakaraGetPop)

 public:
  engine::Ref<engine::GameObject> yesButton;

  void remapRefs(const engine::CloneMap& map) override {
    BoardPop::remapRefs(map);
    map.remap(yesButton);
  }
};

/// Builds the hidden popup under `layer`.
TakaraGetPop* buildTakaraGetPop(GameScene& scene, engine::GameObject* layer);
