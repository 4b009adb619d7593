#include "engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {

bool ShelfPacker::takeFrom(Shelf& shelf, int width, Place& out) {
  for (auto it = shelf.gaps.begin(); it != shelf.gaps.end(); ++it) {
    if (it->width < width) continue;
    out = {it->x, shelf.y};
    it->x += width;
    it->width -= width;
    if (it->width == 0) shelf.gaps.erase(it);
    return true;
  }
  return false;
}

bool ShelfPacker::place(int width, int height, Place& out) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return false;
  const int rounded = std::min((height + 7) / 8 * 8, height_);
  for (Shelf& shelf : shelves_)
    if (shelf.height == rounded && takeFrom(shelf, width, out)) return true;
  if (top_ + rounded <= height_) {
    shelves_.push_back({top_, rounded, {{0, width_}}});
    top_ += rounded;
    return takeFrom(shelves_.back(), width, out);
  }
  // The page is full of shelves: a taller one, up to twice the height, rather than none.
  for (Shelf& shelf : shelves_)
    if (shelf.height > rounded && shelf.height <= 2 * rounded && takeFrom(shelf, width, out)) return true;
  return false;
}

void ShelfPacker::release(Place at, int width) {
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == at.y; });
  if (shelf == shelves_.end() || width <= 0) return;
  std::vector<Gap>& gaps = shelf->gaps;
  auto next = std::lower_bound(gaps.begin(), gaps.end(), at.x, [](const Gap& g, int x) { return g.x < x; });
  next = gaps.insert(next, {at.x, width});
  // Joined to the gaps it touches.
  if (next + 1 != gaps.end() && next->x + next->width == (next + 1)->x) {
    next->width += (next + 1)->width;
    gaps.erase(next + 1);
  }
  if (next != gaps.begin() && (next - 1)->x + (next - 1)->width == next->x) {
    (next - 1)->width += next->width;
    gaps.erase(next);
  }
  // Empty shelves at the top give their rows back, for shelves of any height.
  while (!shelves_.empty() && shelves_.back().gaps.size() == 1 && shelves_.back().gaps[0].width == width_) {
    top_ = shelves_.back().y;
    shelves_.pop_back();
  }
}

}  // namespace engine
