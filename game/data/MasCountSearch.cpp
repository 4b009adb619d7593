#include "data/MasCountSearch.h"

#include <algorithm>

// The scratch is made with the search, so the first count asked (a tap on the map) does not pay
// for a grid's worth of fresh memory.
MasCountSearch::MasCountSearch(const MapGrid& grid) : grid_(grid), walk_(grid) {
  fitScratch();
}

// The scratch follows the grid's size, which its owner may replace.
void MasCountSearch::fitScratch() {
  int32_t width = 0;
  for (const auto& row : grid_)
    width = std::max(width, static_cast<int32_t>(row.size()));
  const int32_t height = static_cast<int32_t>(grid_.size());
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  const std::size_t cells = static_cast<std::size_t>(width_) * height_;
  seen_.assign(cells * 5, 0);
  junctionSeen_.assign(cells, 0);
  junctionHeading_.assign(cells, 0);
  stamp_ = 0;
}

bool MasCountSearch::inGrid(const RailPos& pos) const {
  return pos.x >= 0 && pos.y >= 0 && pos.x < width_ && pos.y < height_;
}

std::size_t MasCountSearch::stateOf(const RailPos& pos) const {
  return (static_cast<std::size_t>(pos.y) * width_ + pos.x) * 5 + static_cast<std::size_t>(pos.houkou);
}

int32_t MasCountSearch::search(RailPos start, PlaceXY target, int32_t limit, bool& ambiguous) {
  ambiguous = false;
  if (start.x == target.x && start.y == target.y) return 0;
  fitScratch();
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(junctionSeen_.begin(), junctionSeen_.end(), 0);
    stamp_ = 1;
  }
  frontier_.assign(1, start);
  if (inGrid(start)) seen_[stateOf(start)] = stamp_;
  for (int32_t level = 1; level <= limit && !frontier_.empty(); ++level) {
    next_.clear();
    for (const RailPos& from : frontier_)
      if (expand(from, target, ambiguous)) return level;
    std::swap(frontier_, next_);
  }
  return limit + 1;
}

// Follows one state to every place the next counted step can end on (appended to next_); true
// when one of them is the target.
bool MasCountSearch::expand(const RailPos& from, PlaceXY target, bool& ambiguous) {
  RailPos pos = from;
  for (;;) {
    PlaceXY entry;
    if (walk_.entersJunction(pos, entry)) {
      const std::size_t cell = static_cast<std::size_t>(entry.y) * width_ + entry.x;
      const auto heading = static_cast<uint8_t>(pos.houkou);
      if (junctionSeen_[cell] != stamp_) {
        junctionSeen_[cell] = stamp_;
        junctionHeading_[cell] = heading;
      } else if (junctionHeading_[cell] != heading) {
        ambiguous = true;
      }
      for (int32_t choice = 0; choice < 2; ++choice) {
        RailPos branch = pos;
        walk_.step(branch, choice);
        if (land(branch, target)) return true;
      }
      return false;
    }
    const RailWalk::Outcome outcome = walk_.step(pos, 0);
    switch (outcome) {
      case RailWalk::Outcome::Stay:
        return false;
      case RailWalk::Outcome::DeadEnd:
        // A walk that passed free cells and then ran out of rail ends on the last free cell.
        return !(pos == from) && pos.x == target.x && pos.y == target.y;
      case RailWalk::Outcome::Free:
        if (seen_[stateOf(pos)] == stamp_) return false;
        seen_[stateOf(pos)] = stamp_;
        break;
      default:
        return land(pos, target);
    }
  }
}

// A counted step ends on pos.
bool MasCountSearch::land(const RailPos& pos, PlaceXY target) {
  if (pos.x == target.x && pos.y == target.y) return true;
  if (!inGrid(pos)) return false;
  uint32_t& seen = seen_[stateOf(pos)];
  if (seen == stamp_) return false;
  seen = stamp_;
  next_.push_back(pos);
  return false;
}
