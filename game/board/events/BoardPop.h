#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/StandardPop.h"

class GameScene;

/// The popup kit of the board, the standard kit (StandardPop) with its buttons added in the scene
/// layout and a full-screen variant: a view held hidden until opened, whose buttons only OR their
/// bits into `onButtonFlg`, which the board's frame loop reads and clears while the view is shown.
///
/// Two variants. A standard popup fades in over 0.2 s while its frame `waku` pops (scale 0, 1.2,
/// 1); `close` pops the frame to 1.2, then shrinks it to 0 while fading out, then hides the view.
/// A full-screen presentation (`setFullScreen`) fades in and out over 0.5 s and may stop the footer
/// banner while it is shown. Buttons are enabled from `open` until `close`; `open` during a close,
/// or again while open, runs `init` again and replays the opening from the start.
///
/// A popup derives from it, adds its buttons with `addButton` in the scene layout, stores the
/// arguments of its own `open` and fills its texts in an `init` override:
///
///     void WarpPop::open(int32_t no) { stationNo = no; BoardPop::open(); }
///     void WarpPop::init() { BoardPop::init(); nameText->setText(...); }
///
/// and the board polls it: `if (takeBits(warpPop) & 1) { playSE(...); warpPop->close(); }`.
class BoardPop : public StandardPop {
 public:
  engine::Ref<GameScene> gameScene;

  /// Adds a clickable object and the bit it sets (scene layout, before the first frame).
  void addButton(engine::GameObject* button, int32_t bit);
  /// Makes the popup a full-screen presentation; with `stopsFooterBanner` the footer banner ad is
  /// stopped from `open` and started again at `close`.
  void setFullScreen(bool stopsFooterBanner);
  bool fullScreen() const { return fullScreen_; }
  /// The view is shown (from `open` until its close has finished).
  bool isShown() const { return gameObject().activeInHierarchy(); }
  /// `init`, then the opening animation of the variant.
  void open();
  /// Disables the buttons, then the closing animation of the variant, which hides the view.
  void close();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  std::vector<std::pair<engine::GameObject*, int32_t>> popButtons() override;

 private:
  struct PopButton {
    engine::Ref<engine::GameObject> object;
    int32_t bit = 0;
  };
  void footerBanner(bool start) const;

  std::vector<PopButton> buttons_;
  bool fullScreen_ = false;
  bool stopsFooterBanner_ = false;
};
