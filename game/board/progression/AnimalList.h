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

class AnimalListNode;
class AnimalListScroll;
class GameScene;

/// The animal list screen: the selected animal's friendship stars, name, effect and rank-up button
/// with its heart price above a grid of the twenty animals, four a row. Its buttons only set bits
/// (1 return, 2 rank-up) that the board reads and clears; it refreshes only in `init`. Hidden until
/// opened; its header, footer and scroll area are moved by the board's tall-screen layout shift.
class AnimalList : public engine::Component {
  ENGINE_COMPONENT(AnimalList)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> footer;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<engine::Image> rankUpButton;
  /// Star k (from 1) is shown at friendship level k and above.
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> specText;
  engine::Ref<engine::Text> rankUpPriceText;
  engine::Ref<AnimalListScroll> animalListScroll;
  /// The row objects, registered as they receive their rows; entry 0 holds none.
  std::vector<engine::Ref<AnimalListNode>> animalListNodes;
  /// 1 return, 2 rank-up; cleared by the board.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// The selected animal, 1 to 20.
  int32_t animalNo = 1;
  engine::SequenceHandle thisSequence;

  /// Selects `animalNo` and refreshes the whole screen.
  void init(int32_t animalNoTemp);
  /// `init` (animal 1 for 0 or less), then a fade in over 0.5 s.
  void open(int32_t animalNoTemp);
  /// Clicks off, then a fade out over 0.5 s, then hidden.
  void close();
  /// Refreshes every registered row.
  void listUpdate();
  /// The rank-up button: hidden at the top level, its "b" look without clicks below 600 hearts.
  void buttonUpdate();
  /// The clicks of both buttons and of every registered row.
  void buttonSetMouseEnable(bool enable);
  /// Kills the running fade.
  void _remove();

  void onReturnButton() { onButtonFlg |= 1; }
  void onRankUpButton() { onButtonFlg |= 2; }

 protected:
  void onCreate() override { animalListNodes.assign(1, {}); }
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  /// The animal's friendship level (0 not met).
  int32_t level() const;
};
