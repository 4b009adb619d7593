#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The minigame's footer: the lure buttons (key = position + 1) with their stock counts. A press
/// (no release needed) sets bit 1 of onButtonFlg and the button's key in onButtonNo. Its bar's
/// upper edge bounds the drop band.
class PenguinGetSceneFooter : public engine::Component {
  ENGINE_COMPONENT(PenguinGetSceneFooter)

 public:
  engine::Ref<engine::Image> footer;
  std::vector<engine::Ref<engine::Image>> itemButtons;
  std::vector<engine::Ref<engine::Text>> itemTexts;
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the footer with its buttons on and the stock refreshed.
  void init();
  /// The first button's look and count from the stock of lure 1 (item 251).
  void buttonUpdate();
  void buttonSetMouseEnable(bool b);
  void open();
  void close();
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
