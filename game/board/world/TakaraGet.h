#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The treasure chest's opening prop, one object reused by every chest: it drops in, the lid opens
/// ("宝箱を開ける音") and the treasure rises sparkling ("しゃらららん") from `itemParticle`, which the
/// camera follows. Holds no rules: the board draws and grants the ticket.
class TakaraGet : public engine::Component {
  ENGINE_COMPONENT(TakaraGet)

 public:
  engine::Ref<engine::GameObject> chest;
  engine::Ref<engine::GameObject> lid;
  engine::Ref<engine::GameObject> itemParticle;
  /// The opening, played from the start by every `takaraGetStart`.
  engine::SequenceHandle playableDirector;

  /// Shows the prop and plays its opening from the start.
  void takaraGetStart();
  /// The opening's sound cues.
  void takaraOpen();
  void kirakira();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override {
    map.remap(chest);
    map.remap(lid);
    map.remap(itemParticle);
  }

 protected:
  void onDestroy() override { _remove(); }
};

/// Builds the hidden prop under `parent`.
TakaraGet* buildTakaraGet(engine::GameObject* parent);
