/*
 * Checks the number of steps between a train and a target square by comparing the count the game
 * uses, the plain walk over junction choices and a brute-force reference that tries every budget.
 * The fixture's tests first put a small drawn board into the one shared Pro with board(), then
 * count on it. Both the train's heading and its reverse are tried, and 100 is the result for a
 * target that no walk ends on. Random grids and the packaged board add far more cases than could
 * be written out by hand.
 */
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MasCountSearch.h"
#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "support/GridArt.h"

namespace {

using H = TrainHoukou;

// The master data of a fresh world, its board replaced by a small grid.
class MasCount : public ::testing::Test {
 protected:
  // The asset module is set up before the first Pro::Instance(), because Pro loads its tables from
  // the asset roots.
  void SetUp() override { world_.module<engine::AssetManager>(); }
  // Overwrites the grid of the world's one Pro and returns that same Pro, so a later call also
  // changes the board seen through pointers handed out earlier.
  Pro* board(const std::vector<std::string>& art) {
    Pro* pro = Pro::Instance();
    pro->mapDatas = gridArt(art);
    return pro;
  }
  engine::World world_;
};

// Holds the train's square before the target's, while the count functions take the target first.
struct Case {
  const char* what;
  int trainX, trainY;
  H houkou;
  int targetX, targetY;
  int expected;
};

// Runs each case through the count and through the plain walk, so a row fails if either of them
// differs from the expected number.
void expectCounts(Pro* pro, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(pro->getMasCount(c.targetX, c.targetY, c.trainX, c.trainY, c.houkou), c.expected) << c.what;
    EXPECT_EQ(pro->getMasCountByWalk(c.targetX, c.targetY, c.trainX, c.trainY, c.houkou), c.expected)
        << c.what << " (walk)";
  }
}

// The count as the board first walked it: every budget from 0, every combination of junction
// choices at each, the first budget one of whose walks ends on the target.
int32_t countByEveryBudget(const MapGrid& grid, PlaceXY target, RailPos train) {
  RailWalk walk(grid);
  JunctionMemory memory;
  // Budgets rise from 0, so the first hit is the smallest number of steps and the loop can return
  // at once.
  for (int32_t budget = 0; budget <= Pro::MAS_COUNT_MAX; ++budget) {
    for (int32_t pass = 0; pass < 2; ++pass) {
      memory.clear();
      do {
        // Pass 0 walks in the train's heading, pass 1 in the reverse. A target behind the train is
        // therefore found at its own distance, without a turning cost.
        RailPos pos{train.x, train.y, pass == 0 ? train.houkou : RailWalk::reversed(train.houkou)};
        for (int32_t n = budget; n > 0; --n) {
          PlaceXY entry;
          // The choice is looked up by the junction's entry square, so a walk that comes to the
          // same entry again takes the same branch. Away from junctions the choice is 0.
          const int32_t choice = walk.entersJunction(pos, entry) ? memory.choiceAt(entry) : 0;
          const RailWalk::Outcome outcome = walk.step(pos, choice);
          // A stopped walk keeps its square, which is still compared below. On .###ff. from x 1,
          // budget 3 is the first that passes x 3, crosses the free cells and stops on x 5, so
          // that square counts 3.
          if (outcome == RailWalk::Outcome::Stay || outcome == RailWalk::Outcome::DeadEnd) break;
          // Gives back the step the loop is about to take off, so a free cell uses none of the
          // budget.
          if (outcome == RailWalk::Outcome::Free) ++n;
        }
        if (pos.x == target.x && pos.y == target.y) return budget;
      } while (memory.advance());
    }
  }
  return Pro::MAS_COUNT_MAX;
}

TEST_F(MasCount, StraightTrackFreeCellsAndDeadEnds) {
  Pro* pro = board({
      "...............",
      ".########......",
      "...............",
      ".#fff#.........",
      "...............",
      ".#####...#####.",
      "...............",
  });
  // From x 3 heading right, x 8 lies five steps ahead and x 1 two steps behind. On row 3 the three
  // free cells add nothing, so x 1 to x 5 is a single step; a walk does not end on x 3 there,
  // because it always runs on to the next rail.
  expectCounts(pro, {
                        {"own cell", 3, 1, H::Right, 3, 1, 0},
                        {"one ahead", 3, 1, H::Right, 4, 1, 1},
                        {"one behind", 3, 1, H::Right, 2, 1, 1},
                        {"to the dead end", 3, 1, H::Right, 8, 1, 5},
                        {"behind to the other end", 3, 1, H::Right, 1, 1, 2},
                        {"free cells cost no step", 1, 3, H::Right, 5, 3, 1},
                        {"free cells backwards", 5, 3, H::Right, 1, 3, 1},
                        {"a free cell is never an end", 1, 3, H::Right, 3, 3, 100},
                        {"another track", 3, 1, H::Right, 3, 5, 100},
                        {"across a gap", 1, 5, H::Right, 9, 5, 100},
                        {"no rail under the target", 3, 1, H::Right, 3, 2, 100},
                        {"outside the grid", 3, 1, H::Right, 400, 1, 100},
                        {"heading None stays", 3, 1, H::None, 4, 1, 100},
                        {"heading None, own cell", 3, 1, H::None, 3, 1, 0},
                    });
}

TEST_F(MasCount, FreeCellBeforeADeadEndIsReachedAtTheNextStep) {
  Pro* pro = board({
      ".......",
      ".###ff.",
      ".......",
  });
  // The walk passes both free cells, finds no rail and stops on the last free cell.
  expectCounts(pro,
               {{"last free cell", 1, 1, H::Right, 5, 1, 3}, {"first free cell", 1, 1, H::Right, 4, 1, 100}});
}

TEST_F(MasCount, CurvesAndJunctions) {
  Pro* pro = board({
      "...........",
      "..#........",
      "..#........",
      "..jj.......",
      "..jj####...",
      "..jj.......",
      "..#........",
      "..#...#....",
      "......#....",
      "......cc...",
      "......cc##.",
      "...........",
  });
  // A whole junction or curve is crossed in one step. From (2,1) heading down, step 1 reaches
  // (2,2) and step 2 lands beyond the junction, on (4,4) or (2,6) depending on the choice. From
  // (9,10) the way back is (8,10), then (6,8) across the curve, then (6,7), which makes 3.
  expectCounts(pro, {
                        {"junction, side branch", 2, 1, H::Bottom, 4, 4, 2},
                        {"junction, straight on", 2, 1, H::Bottom, 2, 6, 2},
                        {"past the side branch", 2, 1, H::Bottom, 5, 4, 3},
                        {"dead end behind the start", 2, 1, H::Bottom, 2, 0, 100},
                        {"from the branch, upwards", 7, 4, H::Left, 2, 2, 4},
                        {"from the branch, downwards", 7, 4, H::Left, 2, 7, 5},
                        {"reversed into the junction", 7, 4, H::Right, 2, 6, 4},
                        {"through a curve", 6, 7, H::Bottom, 8, 10, 2},
                        {"back through the curve", 9, 10, H::Right, 6, 7, 3},
                    });
}

TEST_F(MasCount, PiecesAtTheGridEdgeAreWalkedWithoutReadingOutside) {
  // A junction and a curve against the border throw walks off the grid; they end there.
  Pro* pro = board({
      "jj#cc",
      "jj#cc",
      "jj#..",
      "#....",
  });
  // Column 2 runs from border to border, so (2,2) to (2,0) is two steps and the same again
  // downwards. The targets reachable only through a border piece stay at 100.
  expectCounts(pro, {
                        {"up into the junction", 0, 3, H::Top, 2, 0, 100},
                        {"up past the edge", 2, 2, H::Top, 2, 0, 2},
                        {"into the curve", 2, 0, H::Right, 4, 1, 100},
                        {"down to the junction", 2, 0, H::Bottom, 2, 2, 2},
                    });
}

// A grid of random cells of every kind: the breadth-first count must equal the walk over every
// combination whenever it does not hand over to the walk itself.
TEST_F(MasCount, SearchEqualsTheWalkOnRandomGrids) {
  // The seed is fixed and the generator's sequence is set by the standard, so a failing grid can
  // be reproduced from its number.
  std::mt19937 rng(20261226);
  int compared = 0;
  for (int g = 0; g < 40; ++g) {
    std::vector<std::string> art(12, std::string(12, '.'));
    for (auto& row : art)
      for (char& ch : row) {
        const int r = static_cast<int>(rng() % 100);
        // Of 100 values, 50 give an empty cell, 30 a straight, 6 a free cell, 6 a curve, 5 a
        // junction and 3 the o cell. Pieces are cut and overlapped at random, which drawn boards
        // do not cover.
        ch = r < 50 ? '.' : r < 80 ? '#' : r < 86 ? 'f' : r < 92 ? 'c' : r < 97 ? 'j' : 'o';
      }
    Pro* pro = board(art);
    MasCountSearch search(pro->mapDatas);
    for (int s = 0; s < 4; ++s) {
      // Braces evaluate from left to right, so x, y and heading are drawn in a fixed order. The
      // heading is 1 to 4, never 0, and the start may well lie on a cell without rail.
      const RailPos start{static_cast<int32_t>(rng() % 12), static_cast<int32_t>(rng() % 12),
                          static_cast<H>(1 + rng() % 4)};
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
          const int walked = pro->getMasCountByWalk(x, y, start.x, start.y, start.houkou);
          EXPECT_EQ(walked, countByEveryBudget(pro->mapDatas, {x, y}, start))
              << "grid " << g << " cell " << x << "," << y << " (every budget)";
          EXPECT_EQ(pro->getMasCount(x, y, start.x, start.y, start.houkou), walked)
              << "grid " << g << " cell " << x << "," << y;
          // One flag for each heading, since either search alone can meet a case it cannot decide.
          bool ambiguousF = false, ambiguousR = false;
          const int f = search.search(start, {x, y}, 100, ambiguousF);
          const int r =
              search.search({start.x, start.y, RailWalk::reversed(start.houkou)}, {x, y}, 100, ambiguousR);
          // An ambiguous search gives no reliable number of its own. Such cells are left out here,
          // but the getMasCount comparison above has already covered them.
          if (ambiguousF || ambiguousR) continue;
          // The search handles one heading at a time, so the smaller of the two results is the
          // count, capped at 100.
          EXPECT_EQ(std::min({f, r, 100}), walked) << "grid " << g << " cell " << x << "," << y;
          ++compared;
        }
    }
  }
  // There are 40 grids with 4 starts and 144 targets each, 23040 cells in all. The bound keeps the
  // test from passing with nearly all of them skipped.
  EXPECT_GT(compared, 2000);  // most random grids are searched, not handed over
}

}  // namespace

namespace {

TEST_F(MasCount, RouteScratchHoldsEachCellOncePerRoute) {
  Pro* pro = board({"......", ".####.", "......"});
  pro->removeRootPlace();
  pro->rootPlaceX.emplace_back();
  pro->rootPlaceY.emplace_back();
  // A route is a pair of parallel lists, one for x and one for y. The repeated (2,1) must be
  // dropped from both, or the lists would no longer line up.
  pro->addRootPlace(0, 2, 1);
  pro->addRootPlace(0, 3, 1);
  pro->addRootPlace(0, 2, 1);
  pro->addRootPlace(5, 1, 1);  // no such route: ignored
  EXPECT_EQ(pro->rootPlaceX[0], (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(pro->rootPlaceY[0], (std::vector<int32_t>{1, 1}));
  // A value other than 0 shows that clearing the routes also resets the current route number.
  pro->rootNo = 3;
  pro->removeRootPlace();
  EXPECT_TRUE(pro->rootPlaceX.empty());
  EXPECT_TRUE(pro->rootPlaceY.empty());
  EXPECT_EQ(pro->rootNo, 0);

  // The walk leaves the routes of its last budget: forward to the dead end and back.
  EXPECT_EQ(pro->getMasCountByWalk(4, 1, 2, 1, H::Right), 2);
  // With budget 2, route 0 goes right over x 3 and x 4, and route 1 goes left over x 1 and stops
  // at the end of the track. The start square x 2 is in neither.
  ASSERT_EQ(pro->rootPlaceX.size(), 2u);
  EXPECT_EQ(pro->rootPlaceX[0], (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(pro->rootPlaceX[1], (std::vector<int32_t>{1}));
}

}  // namespace

namespace {

// On the packaged board, from stations of several areas in both headings, to every rail square
// near them and a spread of squares across the board: the walk counts as every budget walked.
TEST(MasCountOnTheBoard, WalkGivesTheCountsOfWalkingEveryBudget) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  const MapGrid& grid = pro->mapDatas;
  std::vector<PlaceXY> rails;
  // MAP_Y and MAP_X are the last valid indices, not sizes, hence the inclusive bounds.
  for (int y = 0; y <= Pro::MAP_Y; ++y)
    for (int x = 0; x <= Pro::MAP_X; ++x)
      if (grid[y][x].railType() == 1) rails.push_back({x, y});
  ASSERT_GT(rails.size(), 1000u);
  int found = 0, compared = 0;
  for (int32_t station : {1, 2, 5, 11, 15, 19, 20}) {
    const PlaceXY p = Pro::getStationPlaceXY(station);
    // Rail in the cell above the station means a vertical track, so the headings tried are up and
    // down; otherwise they are right and left.
    const bool vertical = grid[p.y - 1][p.x].railType() > 0;
    for (int k = 0; k < 2; ++k) {
      const RailPos train{p.x, p.y, vertical ? (k == 0 ? H::Top : H::Bottom) : (k == 0 ? H::Right : H::Left)};
      for (std::size_t i = 0; i < rails.size(); ++i) {
        const PlaceXY c = rails[i];
        const bool near = std::abs(c.x - p.x) + std::abs(c.y - p.y) <= 40;
        // Walking every budget is slow, so squares more than 40 cells away, x and y distance
        // added, are sampled at every 97th rail.
        if (!near && i % 97 != 0) continue;
        const int32_t walked = pro->getMasCountByWalk(c.x, c.y, train.x, train.y, train.houkou);
        const int32_t old = countByEveryBudget(grid, c, train);
        EXPECT_EQ(walked, old) << "station " << station << " heading " << k << " to " << c.x << "," << c.y;
        ++compared;
        if (walked < Pro::MAS_COUNT_MAX) ++found;
      }
    }
  }
  // Both bounds are needed: agreement would mean little if nearly all targets were reached, or
  // nearly none.
  EXPECT_GT(found, 1000);  // most are reached, the rest stay at 100
  EXPECT_GT(compared - found, 300);
}

}  // namespace
