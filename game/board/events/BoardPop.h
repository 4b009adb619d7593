#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class GameScene;

/// What every board popup shares: a view under the popup layer, hidden until opened, whose buttons
/// only set their bits in `onButtonFlg`, which the board's frame loop reads and clears. `open`
/// fades the view in over 0.2 s while its frame `waku` pops (scale 0, 1.2, 1); `close` pops the
/// frame out while fading, then hides the view.
class BoardPop : public engine::Component {
 public:
  engine::Ref<GameScene> gameScene;
  /// The frame that pops in and out.
  engine::Ref<engine::GameObject> waku;
  /// Bits of the buttons clicked since the board last read them.
  int32_t onButtonFlg = 0;
  /// The last value given to buttonSetMouseEnable.
  bool buttonEnable = false;
  /// The running open or close animation.
  engine::SequenceHandle thisSequence;

  /// Adds a clickable image and the bit it sets (scene layout).
  void addButton(engine::GameObject* button, int32_t bit);
  /// The view is shown.
  bool isShown() const { return gameObject().activeInHierarchy(); }
  /// Shows the view with its buttons enabled.
  void init();
  void open();
  void close();
  void buttonSetMouseEnable(bool enable);
  /// Stops the running animation.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  struct PopButton {
    engine::Ref<engine::GameObject> object;
    int32_t bit = 0;
  };
  std::vector<PopButton> buttons_;
};
