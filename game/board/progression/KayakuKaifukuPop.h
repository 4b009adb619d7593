#pragma once

#include "board/events/BoardPop.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The gunpowder-recovery popup: the countdown of `StatusManager.kayakuInterval`, a clock hand and
/// a growing gunpowder pile for the part of the wait that has passed, and a penguin pumping with
/// puffs of smoke. Bits: 1 video, 2 close, 4 the frame (3 s off the wait), 8 a gunpowder ticket;
/// the board acts on them. When the wait is over a completion panel plays, the popup closes by
/// itself and the refilled gunpowder flies to the fire button. It changes the countdown only by
/// the frame tap and adds no gunpowder itself.
class KayakuKaifukuPop : public BoardPop {
  ENGINE_COMPONENT(KayakuKaifukuPop)

 public:
  /// Left arm angle at the bottom of a push, and the right arm's (degrees about z).
  static constexpr float PENGUIN_ARM_L_ROTATION_Z_LIMIT = 336;
  static constexpr float PENGUIN_ARM_R_ROTATION_Z_LIMIT = 24;
  /// Seconds a frame tap takes off the wait.
  static constexpr int32_t WAKU_TAP_SECONDS = 3;

  engine::Ref<engine::GameObject> clock_short;
  engine::Ref<engine::GameObject> penguin_arm_L, penguin_arm_R;
  engine::Ref<engine::GameObject> kayaku;
  engine::Ref<engine::GameObject> kaifukugo;
  engine::Ref<engine::Image> dougaRewardButton, closeButton, ticketButton;
  engine::Ref<engine::Image> pump;
  engine::Ref<engine::Image> fogImage, fogImage2, fogImage3, fogImage4;
  engine::Ref<engine::Image> aseImage;
  engine::Ref<engine::Image> penguinImage;
  engine::Ref<engine::Image> kayakuDekiagari;
  engine::Ref<engine::Image> fg;
  engine::Ref<engine::Image> gokou;
  engine::Ref<engine::Image> zouryou;
  engine::Ref<engine::Image> kayakuTicketFukidashi;
  engine::Ref<engine::Text> kayakuIntervalText;
  engine::Ref<engine::Text> kayakuTicketText;

  /// Pump phase: true while pushing down, false while coming back. Kept from one opening to the
  /// next, as are the arms' angles.
  bool penguinArmRotatePlusFlg = false;
  /// The frame was tapped less than a second ago: faster pumping and the sweat drop.
  bool wakuTapFlg = false;
  float wakuTapKeikaTime = 0;
  /// The wait is over and the completion panel has started (once per opening).
  bool kayakuIntervalTimeUpFlg = false;

  engine::SequenceHandle fogImageSequence, fogImage2Sequence, fogImage3Sequence, fogImage4Sequence;
  engine::SequenceHandle aseImageSequence;
  engine::SequenceHandle kaifukugoSequence;
  engine::SequenceHandle zouryouSequence;
  engine::SequenceHandle kayakuTicketFukidashiSequence;

  /// Shown with its buttons on, the completion panel hidden, the ticket count, the badge pulse and
  /// the balloon (bobbing only without a ticket) started, the countdown drawn.
  void init() override;
  /// When the wait is over: the refill's flight to the fire button, and the throw sound once the
  /// frame has popped out. Closing during the wait leaves the countdown running.
  void close();
  /// The ticket button: its no-ticket look and no clicks without a ticket.
  void buttonUpdate();
  /// The countdown text, the clock hand and the pile from the interval.
  void timeUpdate();
  /// A tap on the frame: 3 s off the wait (it may go below 0), the completion at 0 or less.
  void wakuTap();
  /// The completion panel, then `close`; once per opening.
  void kayakuIntervalTimeUp();
  /// The pump, the sweat and the halo for one frame (per-frame amounts, not scaled by time).
  void animationStep();
  /// Stops all nine animations where they are.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onUpdate() override { animationStep(); }
  void onDestroy() override { _remove(); }

 private:
  void pumpStep();
  void fogStart();
  void aseStart();
  void decorationsStart();
  int32_t ticketCount() const;
};
