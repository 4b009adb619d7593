#pragma once

#include <cstdint>

#include "data/MapData.h"

/// Groups the rail cells of a board grid into rail pieces and numbers them row by row, left to
/// right (the outer border is never numbered): a straight cell with a railed neighbour is a piece of
/// its own, a curve is 2 x 2, a junction 3 wide x 2 high or 2 wide x 3 high. Each piece's first cell
/// gets the number; all its cells get the lists of the piece's cells (cells outside the grid are
/// left out of them).
class RailNumbering {
 public:
  /// Numbers the pieces of the grid; returns one more than the number of pieces.
  static int32_t number(MapGrid& grid);

 private:
  static void assign(MapGrid& grid, const std::vector<int32_t>& xs, const std::vector<int32_t>& ys,
                     int32_t railIndex);
};
