/*
 * Finds where a train can stop for a given dice total by walking the rails once per combination of
 * junction branches, forward and then reversed. search() opens a route per walk and walkRoute()
 * fills its lists through add(), while junctions_ carries the branch choices from one walk to the
 * next. Stamps in per-cell tables mark what the current route holds, so newRouteStamp() must run
 * before a walk's first add().
 */
#include "board/machines/MasMarkSearch.h"

#include <algorithm>

void MasMarkSearch::newRouteStamp() {
  width_ = 0;
  for (const auto& row : grid_)
    width_ = std::max(width_, static_cast<int32_t>(row.size()));
  const std::size_t cells = static_cast<std::size_t>(width_) * grid_.size();
  // Tables of unchanged size keep their old stamps, which cannot match the new number, so starting
  // a route normally needs no clearing.
  if (kaihouStamp_.size() != cells) {
    kaihouStamp_.assign(cells, 0);
    rootStamp_.assign(cells, 0);
    stamp_ = 0;
  }
  // Once the counter wraps to 0, old stamps could match again and 0 marks an empty cell, so both
  // tables are wiped and counting restarts at 1.
  if (++stamp_ == 0) {
    std::fill(kaihouStamp_.begin(), kaihouStamp_.end(), 0);
    std::fill(rootStamp_.begin(), rootStamp_.end(), 0);
    stamp_ = 1;
  }
}

void MasMarkSearch::add(std::vector<int32_t>& xs, std::vector<int32_t>& ys, std::vector<uint32_t>& stamp,
                        int32_t x, int32_t y) {
  if (x >= 0 && y >= 0 && x < width_ && static_cast<std::size_t>(y) < grid_.size()) {
    uint32_t& s = stamp[static_cast<std::size_t>(y) * width_ + x];
    if (s == stamp_) return;
    s = stamp_;
  } else {
    // A cell outside the grid has no table slot, so the list itself is scanned for it.
    for (std::size_t i = 0; i < xs.size(); ++i)
      if (xs[i] == x && ys[i] == y) return;
  }
  xs.push_back(x);
  ys.push_back(y);
}

bool MasMarkSearch::unclearedObstacle(const RailPos& pos, const std::vector<int32_t>& railItemGetFlg) const {
  const MapData* cell = walk_.cellAt(pos.x, pos.y);
  if (!cell || cell->masType() != 4) return false;
  const int32_t index = cell->railIndex();
  return index < 0 || static_cast<std::size_t>(index) >= railItemGetFlg.size() ||
         railItemGetFlg[static_cast<std::size_t>(index)] < 1;
}

std::vector<MasMarkPlace> MasMarkSearch::search(RailPos train, int32_t masCount,
                                                const std::vector<int32_t>& railItemGetFlg,
                                                MasMarkRoutes routes) {
  std::vector<MasMarkPlace> places;
  junctions_.clear();
  int32_t walks = 2;
  bool reversed = false;
  while (walks >= 1) {
    // walks is 2 on forward walks and 1 on reversed ones. A branch left to try adds one before the
    // decrement, so 2 goes to 3 and back to 2; with none left it drops to 1, and after the last
    // reversed walk to 0.
    const bool thisReversed = reversed || walks < 2;
    RailPos start = train;
    if (thisReversed) start.houkou = RailWalk::reversed(train.houkou);
    const auto r = static_cast<int32_t>(routes.rootPlaceX.size());
    routes.railKaihouPlaceX.emplace_back();
    routes.railKaihouPlaceY.emplace_back();
    routes.rootPlaceX.emplace_back();
    routes.rootPlaceY.emplace_back();
    RailPos end;
    const bool usable = walkRoute(start, masCount, r, railItemGetFlg, routes, end);
    if (junctions_.advance()) ++walks;
    if (usable && !(end.x == train.x && end.y == train.y)) places.push_back({end.x, end.y, end.houkou, r});
    --walks;
    if (thisReversed) reversed = true;
  }
  return places;
}

bool MasMarkSearch::walkRoute(RailPos pos, int32_t steps, int32_t r,
                              const std::vector<int32_t>& railItemGetFlg, MasMarkRoutes& routes,
                              RailPos& end) {
  newRouteStamp();
  auto& kx = routes.railKaihouPlaceX[r];
  auto& ky = routes.railKaihouPlaceY[r];
  end = pos;
  // A train without a heading never moves: the walk ends on its own square.
  if (steps < 1 || pos.houkou == TrainHoukou::None) return true;
  for (;;) {
    add(kx, ky, kaihouStamp_, pos.x, pos.y);
    PlaceXY entry;
    const int32_t choice = walk_.entersJunction(pos, entry) ? junctions_.choiceAt(entry) : 0;
    const PlaceXY d = RailWalk::delta(pos.houkou);
    add(kx, ky, kaihouStamp_, pos.x + d.x, pos.y + d.y);
    const RailWalk::Outcome outcome = walk_.step(pos, choice);
    if (outcome == RailWalk::Outcome::DeadEnd) {
      if (kx.back() >= 0 && ky.back() >= 0 && kx.back() < width_ &&
          static_cast<std::size_t>(ky.back()) < grid_.size())
        kaihouStamp_[static_cast<std::size_t>(ky.back()) * width_ + kx.back()] = 0;
      kx.pop_back();
      ky.pop_back();
      end = pos;
      return true;
    }
    // A free square gives its step back: entered with 1 step left it makes 2, and the decrement
    // below returns to 1, so the walk goes on.
    if (outcome == RailWalk::Outcome::Free) ++steps;
    add(kx, ky, kaihouStamp_, pos.x, pos.y);
    add(routes.rootPlaceX[r], routes.rootPlaceY[r], rootStamp_, pos.x, pos.y);
    end = pos;
    if (steps > 1 && unclearedObstacle(pos, railItemGetFlg)) return false;
    if (steps <= 1) return true;
    --steps;
  }
}
