#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The minigame's how-to-play popup: background (bit 1) and close button (bit 2) close it; the
/// game goes on behind it.
class PenguinGetHelpPop : public engine::Component {
  ENGINE_COMPONENT(PenguinGetHelpPop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> waku;
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  void init();
  void open();
  void close();
  void buttonSetMouseEnable(bool b);
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
