#pragma once

#include <cstdint>

/// A capsule draw's prize: its item number (51 money, 52 hearts, 53 screws, 54 gunpowder, 261 to
/// 267 the dice tickets; 0 none) and its amount before any truncation.
struct GachaPrize {
  int32_t itemNo = 0;
  double value = 0;

  /// The band's prize of roll `r` (1 to 100) with the band's own draw `amount` (money seconds 120
  /// to 1200, or hearts or screws 20 to 80; unused by the other bands); hearts and screws are 1.5
  /// times while the heart-screw skill runs. A roll outside 1 to 100 wins nothing.
  static GachaPrize of(int32_t r, int32_t amount, double spec, bool skillNejiHeart);
  /// Rolls r from 1 to 100, then the band's amount.
  static GachaPrize draw(double spec, bool skillNejiHeart);
};
