#pragma once

#include <string>
#include <vector>

#include "data/MapData.h"

/// A board grid drawn as text, one string a row: '.' no rail, '#' straight square, 'f' straight
/// passed without a step (masType 9), 'c' curve cell, 'j' junction cell, 'o' a rail of an unknown
/// kind (5), 'x' an obstacle square (masType 4). Every row must be as long as the first.
inline MapGrid gridArt(const std::vector<std::string>& rows) {
  MapGrid grid;
  for (const std::string& row : rows) {
    std::vector<MapData> cells;
    for (char ch : row) {
      switch (ch) {
        case '#':
          cells.emplace_back(1, 0, 0, 0);
          break;
        case 'f':
          cells.emplace_back(1, 9, 0, 0);
          break;
        case 'c':
          cells.emplace_back(2, 0, 0, 0);
          break;
        case 'j':
          cells.emplace_back(3, 0, 0, 0);
          break;
        case 'x':
          cells.emplace_back(1, 4, 201, 0);
          break;
        case 'o':
          cells.emplace_back(5, 0, 0, 0);
          break;
        default:
          cells.emplace_back();
          break;
      }
    }
    grid.push_back(std::move(cells));
  }
  return grid;
}
