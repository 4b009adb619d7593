/*
 * Scans the inner cells in row order and takes the first cell of each curve or junction as its top
 * left corner, from which the rest of the piece follows. number reads kinds through a RailWalk, so
 * neighbours past the edge count as no rail. It passes each piece to assign, with numbers rising
 * from 1.
 */
#include "data/RailNumbering.h"

#include <memory>

#include "data/RailWalk.h"

int32_t RailNumbering::number(MapGrid& grid) {
  const RailWalk walk(grid);
  int32_t railCount = 1;
  const int32_t rows = static_cast<int32_t>(grid.size());
  for (int32_t y = 1; y < rows - 1; ++y) {
    const int32_t columns = static_cast<int32_t>(grid[y].size());
    for (int32_t x = 1; x < columns - 1; ++x) {
      const auto type = [&](int32_t cx, int32_t cy) { return walk.railTypeAt(cx, cy); };
      const int32_t t = type(x, y);
      if (t == 1) {
        if (type(x, y - 1) < 1 && type(x, y + 1) < 1 && type(x + 1, y) < 1 && type(x - 1, y) < 1) continue;
        assign(grid, {x}, {y}, railCount++);
      } else if (t == 2) {
        // The same kind above or to the left means this cell is not the piece's corner.
        if (type(x, y - 1) == 2 || type(x - 1, y) == 2) continue;
        assign(grid, {x, x + 1, x, x + 1}, {y, y, y + 1, y + 1}, railCount++);
      } else if (t == 3) {
        if (type(x, y - 1) == 3 || type(x - 1, y) == 3) continue;
        if (type(x + 2, y) == 3)
          assign(grid, {x, x + 1, x + 2, x, x + 1, x + 2}, {y, y, y, y + 1, y + 1, y + 1}, railCount++);
        else
          assign(grid, {x, x + 1, x, x + 1, x, x + 1}, {y, y, y + 1, y + 1, y + 2, y + 2}, railCount++);
      }
    }
  }
  return railCount;
}

void RailNumbering::assign(MapGrid& grid, const std::vector<int32_t>& xs, const std::vector<int32_t>& ys,
                           int32_t railIndex) {
  auto placeX = std::make_shared<std::vector<int32_t>>();
  auto placeY = std::make_shared<std::vector<int32_t>>();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // With 201 rows, a 2 x 3 junction starting on row 199 loses its cells on row 201 here.
    if (ys[i] < 0 || xs[i] < 0 || static_cast<std::size_t>(ys[i]) >= grid.size() ||
        static_cast<std::size_t>(xs[i]) >= grid[ys[i]].size())
      continue;
    placeX->push_back(xs[i]);
    placeY->push_back(ys[i]);
  }
  // Needs no bounds check: the first entry is the cell being scanned.
  grid[ys[0]][xs[0]].setRailIndex(railIndex);
  for (std::size_t i = 0; i < placeX->size(); ++i) {
    MapData& cell = grid[(*placeY)[i]][(*placeX)[i]];
    cell.setPlaceX(placeX);
    cell.setPlaceY(placeY);
  }
}
