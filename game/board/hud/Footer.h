#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class GameScene;
class Notice;

/// The footer bar at the bottom of the board with the dice button. Its buttons only set bits in
/// `onButtonFlg` (4 dice), which the board reads and clears.
class Footer : public engine::Component {
  ENGINE_COMPONENT(Footer)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> diceButton;
  /// 2 depot, 4 dice, 8 station list, 0x10 animal list, 0x20 skill, 0x40 skill charge, 0x80 capsule.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// The badges of the station-list, animal-list and depot buttons (read by the header's tips).
  engine::Ref<Notice> stationListButtonNotice;
  engine::Ref<Notice> animalListButtonNotice;
  engine::Ref<Notice> syaryoukichiButtonNotice;
  /// The running fade.
  engine::SequenceHandle thisSequence;

  /// Shows the footer with its buttons on.
  void init();
  /// `init`, then a fade in over 0.5 s.
  void open();
  /// Buttons off, a fade out over 0.5 s, then hidden.
  void close();
  /// Enables or disables the footer's buttons.
  void buttonSetMouseEnable(bool enable);
  /// One-second refreshes of the gunpowder and skill buttons and of the notices.
  void buttonUpdate() {}
  /// One-second refresh of the notices.
  void noticeUpdate() {}
  /// Stops its tweens.
  void _remove();

 protected:
  void onStart() override;
};
