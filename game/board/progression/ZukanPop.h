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

class GameScene;

/// An animal encyclopedia popup that nothing in the game opens. Bits: 1 return, 2 next page,
/// 4 previous page, 8 an animal button (its key from 1 in `onButtonNo`). Only the return button
/// follows `buttonSetMouseEnable`.
class ZukanPop : public engine::Component {
  ENGINE_COMPONENT(ZukanPop)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Image> nextPageButton;
  engine::Ref<engine::Image> prevPageButton;
  std::vector<engine::Ref<engine::Image>> animalButtons;
  engine::Ref<engine::Text> page1Text;
  engine::Ref<engine::Text> page2Text;
  std::vector<engine::Ref<engine::Text>> animalNameTexts;
  int32_t onButtonFlg = 0;
  int32_t onButtonNo = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the popup with its return button on.
  void init();
  /// `init`, then a fade in over 0.5 s.
  void open();
  /// Return button off, a fade out over 0.5 s, then hidden.
  void close();
  void buttonSetMouseEnable(bool enable);
  void _remove();

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
