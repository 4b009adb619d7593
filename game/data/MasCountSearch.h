#pragma once

#include <cstdint>
#include <vector>

#include "data/RailWalk.h"

/// The fewest dice steps from a train position to a cell, in one direction of travel, by a
/// breadth-first search over (cell, heading). It gives the same count as trying every walk with
/// every junction choice, because a shortest walk never enters the same junction twice; that only
/// holds while each junction cell is entered from one heading, so the search reports a grid where
/// it is not (the caller then walks every combination instead).
class MasCountSearch {
 public:
  /// Searches the given grid (kept by reference); scratch space is kept between searches.
  explicit MasCountSearch(const MapGrid& grid);

  /// Steps from start to the target cell, at most limit; limit + 1 when it is not reached within
  /// limit steps. ambiguous is set when a junction cell was entered from two headings.
  int32_t search(RailPos start, PlaceXY target, int32_t limit, bool& ambiguous);

 private:
  void fitScratch();
  std::size_t stateOf(const RailPos& pos) const;
  bool expand(const RailPos& from, PlaceXY target, bool& ambiguous);
  bool land(const RailPos& pos, PlaceXY target);
  bool inGrid(const RailPos& pos) const;

  const MapGrid& grid_;
  RailWalk walk_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint32_t stamp_ = 0;
  std::vector<uint32_t> seen_;          // per (cell, heading): stamp of the search that reached it
  std::vector<uint32_t> junctionSeen_;  // per cell: stamp of the search that entered it as a junction
  std::vector<uint8_t> junctionHeading_;
  std::vector<RailPos> frontier_;
  std::vector<RailPos> next_;
};
