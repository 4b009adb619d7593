#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The review request of the board: three panels shown one after another (1 -> 2 -> 3, or 1 -> 3).
/// Panel 1 asks how the game is liked (buttons 1 to 3), panel 2 offers the review page (button 4
/// opens it, 5 passes), panel 3 thanks and closes (6). A passive view: click callbacks only set
/// bits of onButtonFlg (0x1, 0x2, 0x4, 0x8, 0x10, 0x20 for buttons 1 to 6); the board's frame loop
/// chooses the next panel.
class ReviewPop : public engine::Component {
  ENGINE_COMPONENT(ReviewPop)

 public:
  engine::Ref<engine::GameObject> waku1, waku2, waku3;
  /// reviewButton1 to reviewButton6.
  std::array<engine::Ref<engine::GameObject>, 6> reviewButtons;
  std::int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle waku1Sequence, waku2Sequence, waku3Sequence;

  /// Panel 1 pops in (alpha 0 -> 1 and scale 0 -> 1.2 over 0.2 s, then 1 over 0.2 s).
  void open();
  /// Panel 1 out, panel 2 in (0.4 s each way).
  void button1Push();
  /// Panel 1 out, panel 3 in.
  void button23Push();
  /// Panel 2 out, panel 3 in.
  void button45Push();
  /// Panel 3 out while the popup fades, then hidden.
  void close();
  void init();
  void buttonSetMouseEnable(bool enable);
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void setButtons(int from, int to, bool enable);
  /// The shared panel change: `from` scales to 1.2 then 0 and hides, `to` scales to 1.2 then 1.
  void change(engine::GameObject& from, engine::GameObject& to, engine::SequenceHandle& sequence);
};

/// Builds a hidden review popup filling the popup layer.
ReviewPop* buildReviewPop(engine::GameObject* popLayer);
