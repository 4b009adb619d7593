#pragma once

#include <cstdint>

/// The goal reward: coins (51), hearts (52) or screws (53) and the amount, drawn and paid when the
/// reward event starts, whatever box the player then picks.
struct MokuhyouTasseiReward {
  int32_t itemNo = 0;
  /// Money as drawn (income x seconds); hearts and screws before truncation, 1.5 times the draw
  /// while the screw-and-heart skill runs.
  double value = 0;

  /// The reward of kind r (0 coins, 1 hearts, 2 screws) with `draw` the second draw: seconds of
  /// income for coins (2400 to 4800), the count for hearts and screws (120 to 240).
  static MokuhyouTasseiReward of(int32_t r, int32_t draw, double spec, bool skillNejiHeart);
  /// Both draws from the game's random source.
  static MokuhyouTasseiReward draw(double spec, bool skillNejiHeart);
};

/// Seconds the goal event waits for its penguin to reach the chosen box; past it the penguin is
/// put there and the event goes on.
inline constexpr float MOKUHYOU_PENGUIN_WAIT_MAX = 20;
