#pragma once

#include <cstdint>

#include "app/StandardPop.h"

/// The popup that invites the player to follow the game's account on a messaging app. Clicks only
/// set bits of onButtonFlg (1 background, 2 return, 4 friend page).
class LinePop : public StandardPop {
  ENGINE_COMPONENT(LinePop)

 public:
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> returnButton;
  engine::Ref<engine::GameObject> friendButton;

  /// Click callbacks: each sets its bit.
  void onBg() { onButtonFlg |= 1; }
  void onReturnButton() { onButtonFlg |= 2; }
  void onFriendButton() { onButtonFlg |= 4; }

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  std::vector<std::pair<engine::GameObject*, std::int32_t>> popButtons() override;
};
