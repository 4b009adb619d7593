#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The minigame's banners: the opening (backdrop, explanation panel, then the start caption with
/// the trumpet) and the closing (backdrop and finish caption).
class PenguinGetUI : public engine::Component {
  ENGINE_COMPONENT(PenguinGetUI)

 public:
  engine::Ref<engine::GameObject> start;
  engine::Ref<engine::GameObject> setsumei;
  engine::Ref<engine::GameObject> finish;
  engine::Ref<engine::GameObject> startImage;
  engine::Ref<engine::GameObject> finishImage;
  engine::SequenceHandle startImageSequence;
  engine::SequenceHandle finishImageSequence;

  /// The opening banner, 8.5 s; the trumpet sounds at 6.5 s.
  void startImageOpen();
  /// The closing banner, 2.5 s.
  void finishImageOpen();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onDestroy() override { _remove(); }
};
