#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GameScene;

/// The header bar at the top of the board: the player's money, hearts and screws, and the lower row
/// of panels (focus, map, viewpoint, camera) with the bank-balance plate. Its buttons only set bits
/// in `onButtonFlg`, which the board reads and clears.
class Header : public engine::Component {
  ENGINE_COMPONENT(Header)

 public:
  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::GameObject> moneyText;
  engine::Ref<engine::GameObject> heartText;
  engine::Ref<engine::GameObject> nejiText;
  /// The bank-balance plate.
  engine::Ref<engine::GameObject> bankYokinzandaka;
  /// 1 promotion wall, 4 results, 8 menu, 0x10 map, 0x40 viewpoint, 0x80 camera, 0x100 focus.
  int32_t onButtonFlg = 0;
  bool buttonEnable = false;
  /// Which panels of the lower row are out, and whether the bank plate is shown.
  bool headerUnderFocusOpenFlg = false;
  bool headerUnderMapOpenFlg = false;
  bool headerUnderShitenOpenFlg = false;
  bool headerUnderCameraOpenFlg = false;
  bool bankYokinzandakaOpenFlg = false;

  /// Shows the header with its buttons on and refreshes it.
  void init();
  /// Refreshes the amounts from the player state.
  void headerUpdate();
  /// Enables or disables the header's buttons.
  void buttonSetMouseEnable(bool enable);
  /// One-second refreshes of the running skills' bars and of the tips.
  void skillBarUpdate() {}
  /// One-second refresh of the tips.
  void noticeUpdate() {}
  /// The lower row's panels slide out (open) or back (close).
  void headerUnderFocusOpen() { headerUnderFocusOpenFlg = true; }
  void headerUnderFocusClose() { headerUnderFocusOpenFlg = false; }
  void headerUnderMapOpen() { headerUnderMapOpenFlg = true; }
  void headerUnderMapClose() { headerUnderMapOpenFlg = false; }
  void headerUnderShitenOpen() { headerUnderShitenOpenFlg = true; }
  void headerUnderShitenClose() { headerUnderShitenOpenFlg = false; }
  void headerUnderCameraOpen() { headerUnderCameraOpenFlg = true; }
  void headerUnderCameraClose() { headerUnderCameraOpenFlg = false; }
  /// Shows the bank plate when the savings are above 0 and it is not shown yet.
  void bankYokinzandakaOpen();
  /// Hides the bank plate when it is shown.
  void bankYokinzandakaClose();
  /// The squares-left plate of a move: shown, refreshed from GameScene.masCount, hidden.
  void masCountOpen() {}
  void masCountUpdate() {}
  void masCountClose() {}
  /// Stops its tweens.
  void _remove() {}
};
