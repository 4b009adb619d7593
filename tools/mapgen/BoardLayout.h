#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/MapData.h"

/// The readable source of the board: lines of track drawn as axis-aligned polylines, the squares
/// placed on them and the special squares handed out over each area. Corners become 2 x 2 curves,
/// a line that ends on another line becomes a junction, and every other cell of a line a straight
/// square.
///
/// Layout file, one statement a line ('#' starts a comment):
///   area K                      the following lines' cells show from K cleared obstacles
///   line NAME [free] X,Y X,Y .. a polyline (closed when its last point is its first); "free":
///                               every other plain square of it is passed without a step
///   station N X,Y               station N's square
///   gate ITEM X,Y               an obstacle square; the line's cells after it are in area K + 1
///   square ITEM X,Y             an item square
///   run ITEM ... X,Y X,Y        the items in turn, over and over, on the straight squares from the
///                               first cell to the second (a straight stretch of track) that hold
///                               no square yet; "free" for a square passed without a step
///   specials ITEM ...           items spread evenly over the plain squares of the current area
///   pickups COIN HEART SCREW POWDER   per-mille shares of the currency pickups on plain squares
class BoardLayout {
 public:
  /// Reads a layout; false with the reason (and line number) in error.
  bool parse(const std::string& text, std::string& error);
  /// Draws the layout into a grid of the board's size; false with the reason in error.
  bool build(MapGrid& grid, std::string& error) const;
  /// The board table text of a grid: 201 lines of 301 TAB-separated cells.
  static std::string write(const MapGrid& grid);

 private:
  bool parseStatement(const std::vector<std::string>& words, int number, int& area, std::string& error);

  struct Line {
    std::string name;
    int area = 0;
    bool free = false;
    bool closed = false;
    std::vector<PlaceXY> points;
    int sourceLine = 0;
  };
  struct Placement {
    int kind = 0;  // masType
    int itemNo = 0;
    PlaceXY at;
    int sourceLine = 0;
  };
  std::vector<Line> lines_;
  std::vector<Placement> placements_;
  struct Run {
    std::vector<int> items;  // 0: a free square
    PlaceXY from, to;
    int sourceLine = 0;
  };
  std::vector<Run> runs_;
  std::map<int, std::vector<int>> specials_;
  int pickupShares_[4] = {300, 120, 120, 60};

  friend class BoardBuilder;
};
