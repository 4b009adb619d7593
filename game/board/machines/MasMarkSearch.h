#pragma once

#include <cstdint>
#include <vector>

#include "data/JunctionMemory.h"
#include "data/RailWalk.h"

/// The board's route lists: per candidate route, the cells whose rails open when it is taken and
/// the waypoint cells the front car drives through, each in walking order and each cell once.
struct MasMarkRoutes {
  std::vector<std::vector<int32_t>>& railKaihouPlaceX;
  std::vector<std::vector<int32_t>>& railKaihouPlaceY;
  std::vector<std::vector<int32_t>>& rootPlaceX;
  std::vector<std::vector<int32_t>>& rootPlaceY;
};

/// One usable route end: the square, the heading on arrival and the route's index.
struct MasMarkPlace {
  int32_t placeX = 0;
  int32_t placeY = 0;
  TrainHoukou houkou = TrainHoukou::None;
  int32_t rootNo = 0;
  bool operator==(const MasMarkPlace&) const = default;
};

/// The search for every square the train reaches with exactly a dice total: first forward in its
/// heading, then reversed, each over every combination of junction branches (the latest junction
/// changes first). A free square (masType 9) costs no step; a walk stops on the last railed cell
/// at a dead end; a walk that meets an uncleared obstacle with steps left is dropped; a walk
/// ending on the train's own square gives no place. Every walk opens a route, marked or not.
class MasMarkSearch {
 public:
  /// Searches the given grid (kept by reference); scratch space is kept between searches.
  explicit MasMarkSearch(const MapGrid& grid) : grid_(grid), walk_(grid) {}
  /// The grid searched.
  const MapGrid& grid() const { return grid_; }

  /// Appends the routes of the search to `routes` (expected empty) and returns the usable ends in
  /// search order. `railItemGetFlg` tells which obstacles are cleared (missing entries are not).
  std::vector<MasMarkPlace> search(RailPos train, int32_t masCount,
                                   const std::vector<int32_t>& railItemGetFlg, MasMarkRoutes routes);

 private:
  /// One walk as route r: true when it ends usable, with its end in `end`.
  bool walkRoute(RailPos pos, int32_t steps, int32_t r, const std::vector<int32_t>& railItemGetFlg,
                 MasMarkRoutes& routes, RailPos& end);
  bool unclearedObstacle(const RailPos& pos, const std::vector<int32_t>& railItemGetFlg) const;
  /// Appends (x, y) to route r unless the route holds it; `stamp` is that list's per-cell record.
  void add(std::vector<int32_t>& xs, std::vector<int32_t>& ys, std::vector<uint32_t>& stamp, int32_t x,
           int32_t y);
  void newRouteStamp();

  const MapGrid& grid_;
  RailWalk walk_;
  JunctionMemory junctions_;
  // Per grid cell: the stamp of the route that holds it, one table per list kind.
  std::vector<uint32_t> kaihouStamp_;
  std::vector<uint32_t> rootStamp_;
  uint32_t stamp_ = 0;
  int32_t width_ = 0;
};
