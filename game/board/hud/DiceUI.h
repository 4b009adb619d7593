#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

/// The dice controls the board shows while the player aims the cannon: the launch button with the
/// gunpowder count (or the countdown to the next gunpowder), the one-or-three-dice switch, the
/// ticket button with the tickets held, the slot button, the return button and a bobbing hint
/// bubble over the launch button when no gunpowder is left. When a gunpowder recovery completes it
/// flies a gunpowder icon into the launch button. Its buttons only set bits in `onButtonFlg`
/// (1 launch or bubble, 2 return, 4 ticket, 8 slot, 0x10 and 0x20 the switch), which the board
/// reads and clears.
class DiceUI : public engine::Component {
  ENGINE_COMPONENT(DiceUI)

 public:
  engine::Ref<engine::GameObject> hasshaButton;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::GameObject> ticketButton;
  engine::Ref<engine::GameObject> slotButton;
  /// The hint bubble; a tap on it launches like the launch button.
  engine::Ref<engine::GameObject> kayakuTetsudauFukidashi;
  engine::Ref<engine::GameObject> diceChangeButtonLeft;
  engine::Ref<engine::GameObject> diceChangeButtonRight;
  /// The gunpowder icon of the refill flight.
  engine::Ref<engine::GameObject> kayakuKaifuku;
  /// Gunpowder held or the countdown; tickets held; the note of three-dice mode.
  engine::Ref<engine::GameObject> kayakuText;
  engine::Ref<engine::GameObject> ticketText;
  engine::Ref<engine::GameObject> chusyakuText;

  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// Three dice at once; false whenever the controls open.
  bool dice3SelectFlg = false;

  /// The refill flight: under way, its curve's start, end and control points (world units of the
  /// canvas), the distance left and in all, and the step per frame (grows by 5 % a frame).
  bool kayakuKaifukuMoveFlg = false;
  glm::vec2 kayakuKaifukuStartPosition{0};
  glm::vec2 kayakuKaifukuEndPosition{0};
  glm::vec2 kayakuKaifukuChukanPosition{0};
  float kayakuKaifukuDis = 0;
  float kayakuKaifukuDisMax = 0;
  float kayakuKaifukuSpeed = 0;

  engine::SequenceHandle thisSequence;
  engine::SequenceHandle kayakuTetsudauFukidashiSequence;
  engine::SequenceHandle hasshaButtonSequence;

  /// init, then fades the controls in over 0.5 s.
  void open();
  /// Buttons off, fades out over 0.5 s, then hides the controls.
  void close();
  /// Readies the controls for a new throw: shown, buttons on, one-die mode, the bubble bobbing.
  void init();
  /// Sprites, texts and the switch's visibility from the player state.
  void buttonUpdate();
  /// Makes every button clickable or not (also used by the tutorial).
  void buttonSetMouseEnable(bool enable);
  /// Starts the refill flight (a gunpowder recovery has completed).
  void kayakuIntervalTimeUp();
  /// Stops the three animations.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { _remove(); }

 private:
  /// Sets an image's sprite from the main atlas at its native size.
  static void setSprite(const engine::Ref<engine::GameObject>& image, const std::string& name);
  void oneDieUpdate();
  void kayakuKaifukuUpdate();
};
