#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class GameScene;
class MokuhyouListNode;
class MokuhyouListScroll;

/// The goal list screen: one row per goal with its picture, title, progress bar, ten stars and a
/// receive button. Its buttons only set bits (its own bit 1 return; each row's bit 1 receive) that
/// the board reads and clears. Every `open` refills the rows from the player state; nothing else
/// does. Hidden until opened; its header and footer are moved by the board's tall-screen shift.
class MokuhyouList : public engine::Component {
  ENGINE_COMPONENT(MokuhyouList)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> footer;
  engine::Ref<engine::Image> returnButton;
  engine::Ref<MokuhyouListScroll> mokuhyouListScroll;
  /// The rows, registered as they are first filled; entry 0 holds none, so entry k is goal k.
  std::vector<engine::Ref<MokuhyouListNode>> mokuhyouListNodes;
  /// 1 return; cleared by the board.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// `init`, the board header's bar stops taking taps, then a fade in over 0.5 s.
  void open();
  /// Clicks off, the header's bar takes taps again, then a fade out over 0.5 s and hidden.
  void close();
  /// Shown with clicks on, every row refilled.
  void init();
  /// Refills every registered row.
  void listUpdate();
  /// The return button's and every row's receive button's clicks.
  void buttonSetMouseEnable(bool enable);
  /// Kills the running fade.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override { mokuhyouListNodes.assign(1, {}); }
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void headerTapTarget(bool on) const;
};
