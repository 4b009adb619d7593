#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PenguinGetScene;

/// The minigame's header: the counts of normal, gold and greedy penguins caught so far and the
/// help button (bit 1 of onButtonFlg). Its bar's lower edge bounds the drop band.
class PenguinGetSceneHeader : public engine::Component {
  ENGINE_COMPONENT(PenguinGetSceneHeader)

 public:
  engine::Ref<PenguinGetScene> penguinGetScene;
  engine::Ref<engine::Image> header;
  engine::Ref<engine::Image> helpButton;
  engine::Ref<engine::Text> normalPenguinCountText;
  engine::Ref<engine::Text> goldPenguinCountText;
  engine::Ref<engine::Text> yokubariPenguinCountText;
  int32_t normalPenguinCount = 0;
  int32_t goldPenguinCount = 0;
  int32_t yokubariPenguinCount = 0;
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the header with its button on and the counts refreshed.
  void init();
  /// Counts from the scene: normal = kinds 0 to 4, gold = kind 5, greedy = kind 6.
  void headerUpdate();
  void buttonSetMouseEnable(bool b);
  /// Fades in over 0.5 s, or out over 0.5 s and hides.
  void open();
  void close();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
