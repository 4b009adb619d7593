#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The graphics-quality popup of the title: high, normal and low buttons (the chosen one shows its
/// "b" picture and cannot be pressed) and an OK button that starts the game. Click callbacks only
/// set bits of onButtonFlg (1 OK, 2 high, 4 normal, 8 low); the title's frame loop reads them.
class GashitsuSettingPop : public engine::Component {
  ENGINE_COMPONENT(GashitsuSettingPop)

 public:
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<engine::GameObject> highButton;
  engine::Ref<engine::GameObject> normalButton;
  engine::Ref<engine::GameObject> lowButton;
  /// The popup's frame, scaled by the open and close animations.
  engine::Ref<engine::GameObject> waku;
  std::int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the popup with its buttons enabled and marked.
  void init();
  /// init, then the standard opening (fade in, frame 0 → 1.2 → 1).
  void open();
  /// Disables the buttons, plays the standard closing and hides the popup.
  void close();
  /// Enables or disables the four buttons.
  void buttonSetMouseEnable(bool b);
  /// Marks the chosen quality's button ("b" picture, not pressable); others show "a".
  void buttonUpdate();
  /// Stops the running open or close animation.
  void _remove();

  /// Click callbacks: each sets its bit.
  void onOKButton() { onButtonFlg |= 1; }
  void onHighButton() { onButtonFlg |= 2; }
  void onNormalButton() { onButtonFlg |= 4; }
  void onLowButton() { onButtonFlg |= 8; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }

 private:
  void setButton(engine::GameObject* button, const char* sprite, bool interactable);
};
