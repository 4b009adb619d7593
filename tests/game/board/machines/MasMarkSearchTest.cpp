/*
 * Checks the route search that marks where a train can stop after a given number of steps. Small
 * drawn boards have their marks worked out by hand, each mark giving a square, the heading on
 * arrival and the index of its route. LiteralSearch is a slow, plain walk that serves as the
 * yardstick: on the packaged board and on random grids, both searches must return equal marks and
 * fill equal lists. Order matters in these comparisons, for the marks as well as for the cells
 * inside a route.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/machines/MasMarkSearch.h"
#include "data/Pro.h"
#include "data/RailNumbering.h"
#include "engine/assets/AssetManager.h"
#include "support/GridArt.h"

namespace {

using H = TrainHoukou;

// One inner list per route, and a mark's last number is the index into them. kx/ky hold the cells
// a walk opened, rx/ry the cell reached by each step. The search fills them through routes(), so a
// Lists must outlive the call and start empty for route numbers to begin at 0.
struct Lists {
  std::vector<std::vector<int32_t>> kx, ky, rx, ry;
  MasMarkRoutes routes() { return {kx, ky, rx, ry}; }
};

// The route search read word for word: one walk at a time from the train, the junctions in three
// parallel lists, and each list searched before a cell is appended. The search under test must
// give exactly what this gives.
class LiteralSearch {
 public:
  explicit LiteralSearch(const MapGrid& grid) : g_(grid) {}

  std::vector<MasMarkPlace> run(int tx, int ty, int houkou, int masCount, const std::vector<int32_t>& flags,
                                Lists& l) {
    std::vector<MasMarkPlace> marks;
    std::vector<int> jx, jy, jk;
    // Counts the walks still owed: one ahead and one back. A junction with an untried branch adds
    // one before the finished walk is taken off, so the count stays at 2 until the branches ahead
    // are used up; the walk at 1 then starts in the opposite direction.
    int walks = 2;
    bool reversed = false;
    while (walks >= 1) {
      const bool rev = reversed || walks < 2;
      int h = rev ? kReverse[houkou - 1] : houkou;
      const int r = static_cast<int>(l.rx.size());
      // A route is opened before it is known whether the walk earns a mark, so route numbers can
      // have gaps among the marks.
      l.kx.emplace_back(), l.ky.emplace_back(), l.rx.emplace_back(), l.ry.emplace_back();
      int x = tx, y = ty, steps = masCount;
      bool dropped = false;
      while (steps >= 1) {
        add(l.kx[r], l.ky[r], x, y);
        const int dx = kDx[h], dy = kDy[h];
        x += dx, y += dy;
        add(l.kx[r], l.ky[r], x, y);
        const int t = type(x, y);
        // Blank cells and cells outside the grid end the walk on the last rail. Steps may be left
        // over, and the mark still goes there.
        if (t == 0) {
          x -= dx, y -= dy;
          l.kx[r].pop_back(), l.ky[r].pop_back();
          break;
        }
        // Pays back the step taken off below. With 2 steps from row 5 of the straight track, row 4
        // leaves 1, the free square in row 3 raises it to 2 and back to 1, and the walk ends in
        // row 2.
        if (t == 1 && cell(x, y)->masType() == 9) ++steps;
        if (t == 2) curve(x, y, h, dx, dy);
        if (t == 3) junction(x, y, h, dx, dy, jx, jy, jk);
        // Has an effect only after a curve or junction has moved the position on; the entry cell
        // is already in the list.
        add(l.kx[r], l.ky[r], x, y);
        add(l.rx[r], l.ry[r], x, y);
        const MapData* c = cell(x, y);
        // An uncleared obstacle may be stopped on with the last step but not passed. The cells
        // walked so far stay in the lists even though the route gets no mark.
        if (c && c->masType() == 4 && flag(flags, c->railIndex()) < 1 && steps > 1) {
          dropped = true;
          break;
        }
        if (steps <= 1) break;
        --steps;
      }
      // Works like an odometer: the last junction in the list moves to its second choice first.
      // One that has used both is removed, so it starts afresh if met again, and the turn passes
      // to the junction before it.
      for (int i = static_cast<int>(jk.size()) - 1; i >= 0; --i) {
        if (++jk[i] < 2) {
          ++walks;
          break;
        }
        jx.erase(jx.begin() + i), jy.erase(jy.begin() + i), jk.erase(jk.begin() + i);
      }
      if (!dropped && !(x == tx && y == ty)) marks.push_back({x, y, static_cast<H>(h), r});
      --walks;
      if (rev) reversed = true;
    }
    return marks;
  }

 private:
  // kReverse is read with heading - 1, while kDx and kDy take the heading itself, 1 to 4, and
  // leave entry 0 unused. Rows grow downwards, so Top is -1 in y.
  static constexpr int kReverse[4] = {3, 4, 1, 2};
  static constexpr int kDx[5] = {0, 0, 1, 0, -1};
  static constexpr int kDy[5] = {0, -1, 0, 1, 0};

  const MapData* cell(int x, int y) const {
    if (y < 0 || x < 0 || y >= static_cast<int>(g_.size()) || x >= static_cast<int>(g_[y].size()))
      return nullptr;
    return &g_[y][x];
  }
  int type(int x, int y) const { return cell(x, y) ? cell(x, y)->railType() : 0; }
  // A missing flag reads as 0, so an empty flag list leaves all obstacles shut.
  static int flag(const std::vector<int32_t>& f, int i) {
    return i >= 0 && i < static_cast<int>(f.size()) ? f[i] : 0;
  }
  // Keeps the order of first visits; a cell passed again adds nothing.
  static void add(std::vector<int32_t>& xs, std::vector<int32_t>& ys, int x, int y) {
    for (std::size_t i = 0; i < xs.size(); ++i)
      if (xs[i] == x && ys[i] == y) return;
    xs.push_back(x), ys.push_back(y);
  }
  // Looks for the neighbouring curve cell on the right, or above when moving sideways, and takes
  // the opposite turn if it is not there. The whole curve costs one step: going up into (3, 3)
  // with a curve cell at (4, 2) lands on (5, 2) heading right.
  void curve(int& x, int& y, int& h, int dx, int dy) const {
    if (dy != 0) {
      if (type(x + 1, y + dy) == 2)
        x += 2, y += dy, h = 2;
      else
        x -= 2, y += dy, h = 4;
    } else {
      if (type(x + dx, y - 1) == 2)
        x += dx, y -= 2, h = 1;
      else
        x += dx, y += 2, h = 3;
    }
  }
  void junction(int& x, int& y, int& h, int dx, int dy, std::vector<int>& jx, std::vector<int>& jy,
                std::vector<int>& jk) const {
    std::size_t i = 0;
    while (i < jx.size() && !(jx[i] == x && jy[i] == y))
      ++i;
    if (i == jx.size()) jx.push_back(x), jy.push_back(y), jk.push_back(0);
    // 0 on the first visit and 1 after the walk's end has advanced this junction; at 2 the entry
    // is removed, so no other value is read here.
    const int k = jk[i];
    const bool vertical = dy != 0;
    // The probes look one cell ahead and to either side for more junction cells. Hits on both
    // sides mean a fork, with no way straight on; a hit on one side means that side first, then
    // straight on.
    const bool first = vertical ? type(x + 1, y + dy) == 3 : type(x + dx, y - 1) == 3;
    const bool second = vertical ? type(x - 1, y + dy) == 3 : type(x + dx, y + 1) == 3;
    // side 1 is the first probe's side, side 2 the second's, 0 straight on
    const int side = first && second ? (k == 0 ? 1 : 2) : first ? (k == 0 ? 1 : 0) : (k == 0 ? 2 : 0);
    // Straight on jumps three cells, from the entry cell to the one just past a junction three
    // cells long. Entering at (2, 12) going up gives (2, 9).
    if (side == 0) {
      x += 3 * dx, y += 3 * dy;
    } else if (vertical) {
      x += side == 1 ? 2 : -2, y += dy, h = side == 1 ? 2 : 4;
    } else {
      x += dx, y += side == 1 ? -2 : 2, h = side == 1 ? 1 : 3;
    }
  }

  // Held by reference, so the grid must outlive the search object.
  const MapGrid& g_;
};

// Needed where clear flags are looked up, since they are indexed by the rail numbers given here.
MapGrid numbered(const std::vector<std::string>& art) {
  MapGrid grid = gridArt(art);
  RailNumbering::number(grid);
  return grid;
}

std::vector<MasMarkPlace> search(const MapGrid& grid, RailPos train, int count, Lists& lists,
                                 const std::vector<int32_t>& flags = {}) {
  MasMarkSearch s(grid);
  return s.search(train, count, flags, lists.routes());
}

// Runs both searches and expects the same marks and the same four lists.
void expectSameAsLiteral(const MapGrid& grid, RailPos train, int count, const std::vector<int32_t>& flags,
                         const std::string& what, MasMarkSearch& fast) {
  Lists a, b;
  // The caller passes the same search object again and again, so anything left over from an
  // earlier call would show as a difference. A failed ASSERT leaves only this helper; the caller's
  // loops go on.
  const auto marks = fast.search(train, count, flags, a.routes());
  const auto literal =
      LiteralSearch(grid).run(train.x, train.y, static_cast<int>(train.houkou), count, flags, b);
  ASSERT_EQ(marks, literal) << what;
  ASSERT_EQ(a.kx, b.kx) << what;
  ASSERT_EQ(a.ky, b.ky) << what;
  ASSERT_EQ(a.rx, b.rx) << what;
  ASSERT_EQ(a.ry, b.ry) << what;
}

const std::vector<std::string> kStraight = {
    "....", "..#.", "..#.", "..f.", "..#.", "..#.", "..#.", "..#.", "..#.", "....",
};

TEST(MasMarkSearch, StraightTrackFreeSquaresDeadEndsAndOwnSquare) {
  const MapGrid grid = gridArt(kStraight);
  struct Case {
    const char* what;
    RailPos train;
    int count;
    std::vector<MasMarkPlace> marks;
  } cases[] = {
      {"two each way", {2, 6, H::Top}, 2, {{2, 4, H::Top, 0}, {2, 8, H::Bottom, 1}}},
      {"the free square costs no step", {2, 5, H::Top}, 2, {{2, 2, H::Top, 0}, {2, 7, H::Bottom, 1}}},
      {"a dead end stops on the last rail", {2, 5, H::Top}, 7, {{2, 1, H::Top, 0}, {2, 8, H::Bottom, 1}}},
      {"no steps: the own square is no mark", {2, 5, H::Top}, 0, {}},
      {"at the end of the track one way only", {2, 8, H::Bottom}, 3, {{2, 5, H::Top, 1}}},
  };
  for (const Case& c : cases) {
    Lists l;
    EXPECT_EQ(search(grid, c.train, c.count, l), c.marks) << c.what;
    // Holds for zero steps too. At the bottom end the walk ahead cannot move, which is why the
    // only mark there belongs to route 1.
    EXPECT_EQ(l.rx.size(), 2u) << c.what << ": every walk opens a route";
  }
}

TEST(MasMarkSearch, ListsHoldTheOpenedCellsAndTheWaypointsOnce) {
  // Up into a curve that turns right.
  const MapGrid grid =
      gridArt({"........", "........", "...cc###", "...cc...", "...#....", "...#....", "........"});
  Lists l;
  // Three steps: (3, 4), then the curve cell (3, 3), which carries on to (5, 2), then (6, 2). The
  // curve's entry cell therefore appears in kx/ky but not in rx/ry.
  EXPECT_EQ(search(grid, {3, 5, H::Top}, 3, l), (std::vector<MasMarkPlace>{{6, 2, H::Right, 0}}));
  EXPECT_EQ(l.kx[0], (std::vector<int32_t>{3, 3, 3, 5, 6}));
  EXPECT_EQ(l.ky[0], (std::vector<int32_t>{5, 4, 3, 2, 2}));
  EXPECT_EQ(l.rx[0], (std::vector<int32_t>{3, 5, 6}));
  EXPECT_EQ(l.ry[0], (std::vector<int32_t>{4, 2, 2}));
  // Backwards it runs straight into the end of the track: the dead-end cell is not kept.
  EXPECT_EQ(l.kx[1], (std::vector<int32_t>{3}));
  EXPECT_TRUE(l.rx[1].empty());
}

TEST(MasMarkSearch, JunctionBranchesInOrder) {
  // A junction two wide and three high with a branch to the right, and one three wide and two
  // high whose both probes are junction cells (a fork with no straight on).
  const MapGrid side = gridArt({"........", "..#.....", "..jj....", "..jj####", "..jj....", "..#.....",
                                "..#.....", "..#.....", "..#.....", "........"});
  // From (1, 4) the first step enters at (2, 4), where both probes hit. The first choice lands on
  // (3, 2) and goes on to (3, 1), the second on (3, 6) and then (3, 7).
  const MapGrid across = gridArt({"........", "...#....", "...#....", "..jj....", ".#jj....", "..jj....",
                                  "...#....", "...#....", "........"});
  // The third step enters at (3, 4) and comes out at (5, 3) or (1, 3); the fourth gives the marks
  // in columns 6 and 0. Behind the train the track ends, so there is no third mark.
  const MapGrid fork = gridArt({"........", "........", "........", "##jjj##.", "..jjj...", "...#....",
                                "...#....", "...#....", "........"});
  struct Case {
    const char* what;
    const MapGrid& grid;
    RailPos train;
    int count;
    std::vector<MasMarkPlace> marks;
  } cases[] = {
      {"side first, then straight on; then back",
       side,
       {2, 7, H::Top},
       5,
       {{6, 3, H::Right, 0}, {2, 1, H::Top, 1}, {2, 8, H::Bottom, 2}}},
      {"the fork turns to +x first, then -x, never straight",
       fork,
       {3, 7, H::Top},
       4,
       {{6, 3, H::Right, 0}, {0, 3, H::Left, 1}}},
      {"sideways into a fork: -y first, then +y",
       across,
       {1, 4, H::Right},
       2,
       {{3, 1, H::Top, 0}, {3, 7, H::Bottom, 1}}},
  };
  for (const Case& c : cases) {
    Lists l;
    EXPECT_EQ(search(c.grid, c.train, c.count, l), c.marks) << c.what;
  }
}

TEST(MasMarkSearch, TheLastJunctionReachedChangesFirst) {
  // J1 (rows 10-12) branches right; its straight branch meets J2 (rows 5-7), which branches right.
  const MapGrid grid =
      gridArt({"......", "......", "..#...", "..#...", "..#...", "..jj..", "..jj##", "..jj..", "..#...",
               "..#...", "..jj..", "..jj##", "..jj..", "..#...", "..#...", "......"});
  Lists l;
  // On the first route, J1's side branch ends after three steps and the mark stays at its end.
  // Straight on, the steps land on rows 13, 9 and 8, and the fourth enters J2 at row 7, leaving by
  // its side at (4, 6) or straight on at (2, 4).
  EXPECT_EQ(search(grid, {2, 14, H::Top}, 4, l), (std::vector<MasMarkPlace>{
                                                     {5, 11, H::Right, 0},  // J1 to its side
                                                     {4, 6, H::Right, 1},   // J1 straight on, J2 to its side
                                                     {2, 4, H::Top, 2},     // J1 and J2 straight on
                                                 }));
}

TEST(MasMarkSearch, UnclearedObstaclesDropRoutesWithStepsLeft) {
  const MapGrid grid = numbered({"....", "..#.", "..#.", "..x.", "..#.", "..#.", "..#.", "....", "...."});
  const int32_t gate = grid[3][2].railIndex();
  // Just long enough to hold the obstacle's own flag.
  std::vector<int32_t> shut(static_cast<std::size_t>(gate) + 1, 0);
  std::vector<int32_t> cleared = shut;
  cleared[static_cast<std::size_t>(gate)] = 1;
  struct Case {
    const char* what;
    int count;
    const std::vector<int32_t>& flags;
    std::vector<MasMarkPlace> marks;
  } cases[] = {
      {"met with the last step: the mark stands on it", 3, shut, {{2, 3, H::Top, 0}}},
      {"met with steps left: no mark that way", 4, shut, {}},
      {"cleared: passed like any square", 4, cleared, {{2, 2, H::Top, 0}}},
  };
  // The train stands on the lowest rail, so the walk back adds no mark and the empty result comes
  // from the dropped route alone.
  for (const Case& c : cases) {
    Lists l;
    EXPECT_EQ(search(grid, {2, 6, H::Top}, c.count, l, c.flags), c.marks) << c.what;
  }
}

TEST(MasMarkSearch, ALoopBackToTheOwnSquareGivesNoMark) {
  const MapGrid ring = gridArt({"..........", ".cc##cc...", ".cc..cc...", ".#....#...", ".#....#...",
                                ".cc..cc...", ".cc##cc...", ".........."});
  Lists l;
  // Each curve is one step, so the ring is eight steps round: four curves and four plain cells.
  // Both directions end on the train's own square.
  EXPECT_TRUE(search(ring, {1, 3, H::Top}, 8, l).empty());
  // Halfway round both ways: two routes end on one square, each with its own mark and heading.
  Lists half;
  EXPECT_EQ(search(ring, {1, 3, H::Top}, 4, half),
            (std::vector<MasMarkPlace>{{6, 4, H::Bottom, 0}, {6, 4, H::Top, 1}}));
  // Eight steps pass every cell of the ring once; each list holds it once.
  EXPECT_EQ(l.rx[0].size(), 8u);
}

// The search matches the walk read word for word on the packaged board, for counts 1 to 18 from
// every station square both ways, and on random grids of every kind of cell.
TEST(MasMarkSearch, EqualsTheLiteralWalk) {
  {
    engine::World world;
    world.module<engine::AssetManager>();
    Pro* pro = Pro::Instance();
    MasMarkSearch fast(pro->mapDatas);
    // All obstacles are shut on the packaged board; the random grids below mix shut and cleared
    // ones.
    std::vector<int32_t> flags(static_cast<std::size_t>(pro->railCount), 0);
    for (int32_t n = 1; n <= Pro::STATION_DATA_LENGTH; ++n) {
      const PlaceXY p = Pro::getStationPlaceXY(n);
      // Track directly above the station is taken as a vertical line, so the train faces up and
      // down; otherwise it faces right and left.
      const bool vertical = pro->mapDatas[p.y - 1][p.x].railType() > 0;
      for (H h : vertical ? std::vector<H>{H::Top, H::Bottom} : std::vector<H>{H::Right, H::Left})
        for (int count = 1; count <= 18; ++count)
          expectSameAsLiteral(pro->mapDatas, {p.x, p.y, h}, count, flags,
                              "station " + std::to_string(n) + " count " + std::to_string(count), fast);
    }
  }
  // The fixed seed gives the same grids on each run, so a failure can be repeated from its grid
  // number. Plain remainders are used because the standard distributions may differ between
  // libraries.
  std::mt19937 rng(20260105);
  for (int g = 0; g < 60; ++g) {
    std::vector<std::string> art(14, std::string(14, '.'));
    for (auto& row : art)
      for (char& ch : row) {
        const int r = static_cast<int>(rng() % 100);
        // About 45 in 100 cells are blank and 30 plain rail, with a few of each other kind. Curve
        // and junction cells mostly stand alone, so the fallback turns and jumps to blank cells or
        // out of the grid are compared too.
        ch = r < 45 ? '.' : r < 75 ? '#' : r < 81 ? 'f' : r < 87 ? 'c' : r < 93 ? 'j' : r < 97 ? 'x' : 'o';
      }
    const MapGrid grid = numbered(art);
    std::vector<int32_t> flags(200);
    for (auto& f : flags)
      f = static_cast<int32_t>(rng() % 2);
    MasMarkSearch fast(grid);
    for (int s = 0; s < 6; ++s) {
      // The train may start on a blank cell. The braces fix the order of the three draws as x, y,
      // heading, which keeps the sequence the same everywhere.
      const RailPos train{static_cast<int32_t>(rng() % 14), static_cast<int32_t>(rng() % 14),
                          static_cast<H>(1 + rng() % 4)};
      for (int count = 0; count <= 9; ++count)
        expectSameAsLiteral(grid, train, count, flags,
                            "grid " + std::to_string(g) + " count " + std::to_string(count), fast);
    }
  }
}

}  // namespace
