#pragma once

#include <string>
#include <vector>

#include "data/MapData.h"

/// The rules a board grid must meet for the game to be playable:
/// - rails only 4 cells or more inside the edge, rail kinds 0 to 3;
/// - every rail cell in a numbered piece, pieces of one kind never touching, straights in line
///   with their railed neighbours, and every step along the rails reversible;
/// - the stations, obstacles and warp landings at their fixed cells, on straights facing the way
///   the game lands the train there;
/// - with the obstacles before it cleared, every station and the next obstacle reachable from
///   station 1 by the walks of the dice, and nothing shown later (a higher kaihouLevel);
/// - from every square, in both directions, a throw of 1 to 18 always has a square to land on;
/// - every end of a first throw of 1 to 6 (from station 1, heading down) holds a currency pickup;
/// - every kind of square the board uses, each sea animal exactly once.
class BoardCheck {
 public:
  /// The faults found (empty when the grid passes).
  static std::vector<std::string> check(const MapGrid& grid);
};
