#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

/// The popup that invites the player to follow the game's account on a messaging app. Click
/// callbacks only set bits of onButtonFlg (1 background, 2 return, 4 friend page).
class LinePop : public engine::Component {
  ENGINE_COMPONENT(LinePop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::GameObject> friendButton;
  engine::Ref<engine::GameObject> waku;
  std::int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  engine::SequenceHandle thisSequence;

  /// Shows the popup with its buttons enabled.
  void init();
  /// init, then the standard opening (fade in, frame 0 → 1.2 → 1).
  void open();
  /// Disables the buttons, plays the standard closing and hides the popup.
  void close();
  /// Enables or disables the three controls.
  void buttonSetMouseEnable(bool b);
  /// Stops the running open or close animation.
  void _remove();

  /// Click callbacks: each sets its bit.
  void onBg() { onButtonFlg |= 1; }
  void onReturnButton() { onButtonFlg |= 2; }
  void onFriendButton() { onButtonFlg |= 4; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onDestroy() override { _remove(); }
};
