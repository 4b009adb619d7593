#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The popup kit off the board (title, minigame): a view held hidden until opened, whose buttons
/// only OR their bits into `onButtonFlg`, which the scene's frame loop reads. `open` shows the view
/// with its buttons enabled (`init`) and pops its frame `waku` in (a 0.2 s fade in, the frame
/// scaled 0, 1.2, 1); `close` disables the buttons, pops the frame out and hides the view (at once
/// without a frame).
///
/// A popup derives from it, names its buttons and their bits in `popButtons`, and fills its texts
/// in an `init` override after StandardPop::init.
class StandardPop : public engine::Component {
 public:
  /// The frame that pops in and out.
  engine::Ref<engine::GameObject> waku;
  /// Bits of the buttons clicked since the scene last read them.
  std::int32_t onButtonFlg = 0;
  /// The last value given to buttonSetMouseEnable.
  bool buttonEnable = false;
  /// The running open or close animation.
  engine::SequenceHandle thisSequence;

  /// Shows the view with its buttons enabled.
  virtual void init();
  /// init, then the standard opening.
  void open();
  /// Disables the buttons, plays the standard closing and hides the view.
  void close();
  /// Enables or disables every button.
  virtual void buttonSetMouseEnable(bool b);
  /// Stops the running open or close animation where it is.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  /// The buttons (null where not built) and the bit each click sets.
  virtual std::vector<std::pair<engine::GameObject*, std::int32_t>> popButtons() = 0;
  void onStart() override;
  void onDestroy() override { _remove(); }
};
