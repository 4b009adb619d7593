#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/MasFish.h"
#include "board/world/MasLock.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "data/Pro.h"
#include "data/RailNumbering.h"
#include "engine/physics/BoxCollider.h"

namespace {

constexpr float W = 4;

// Column and row to the local position of a cell under the seabed root.
glm::vec3 cellAt(float x, float y) {
  return {W * (x - 150), 0, W * (100 - y)};
}

// A board grid with a few hand-made pieces, numbered as the game numbers its own.
struct TestGrid {
  MapGrid grid = MapGrid(201, std::vector<MapData>(301));
  void set(int x, int y, int railType, int masType = 0, int itemNo = 0) {
    grid[y][x] = MapData(railType, masType, itemNo, 0);
  }
  void column(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      set(x, y, 1);
  }
  void row(int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x)
      set(x, y, 1);
  }
  void block(int x, int y, int w, int h, int railType) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        set(x + i, y + j, railType);
  }
};

TestGrid pieces() {
  TestGrid g;
  g.column(20, 10, 14);
  g.set(20, 12, 1, 1, 5);  // a station square on a vertical track
  g.row(30, 10, 14);
  g.set(12, 30, 1, 1, 6);  // and on a horizontal one
  g.set(50, 50, 1);        // a straight with no railed neighbour
  g.column(60, 10, 17);
  g.set(60, 11, 1, 3, 336);
  g.set(60, 12, 1, 3, 250);
  g.set(60, 13, 1, 3, 151);
  g.set(60, 14, 1, 3, 51);
  g.set(60, 15, 1, 3, 120);
  g.set(60, 16, 1, 4, 201);
  g.row(60, 10, 14);
  g.set(12, 60, 1, 3, 151);
  // Curves, each found by a different straight end.
  g.block(100, 10, 2, 2, 2), g.column(100, 8, 9);
  g.block(110, 10, 2, 2, 2), g.column(111, 8, 9);
  g.block(120, 10, 2, 2, 2), g.row(10, 122, 123);
  g.block(130, 10, 2, 2, 2), g.column(131, 12, 13);
  // Junctions: three wide with and without the straight above, two wide with and without it right.
  g.block(150, 20, 3, 2, 3), g.column(151, 18, 19);
  g.block(160, 20, 3, 2, 3), g.column(161, 22, 23);
  g.block(170, 20, 2, 3, 3), g.row(21, 172, 173);
  g.block(180, 20, 2, 3, 3), g.row(21, 178, 179);
  return g;
}

// Replaces the packaged board with a test grid and builds it again.
void rebuild(BoardFixture& b, TestGrid g) {
  Pro* pro = Pro::Instance();
  pro->railCount = RailNumbering::number(g.grid);
  pro->mapDatas = std::move(g.grid);
  b.scene->setRails();
}

Rail* railAt(GameScene& s, int x, int y) {
  for (std::size_t k = 1; k < s.rails.size(); ++k)
    if (s.rails[k] && s.rails[k]->placeX == x && s.rails[k]->placeY == y) return s.rails[k].get();
  return nullptr;
}

float yawOf(const engine::GameObject& g) {
  return g.transform().localEulerAngles().y;
}

}  // namespace

TEST(GameSceneConstruction, EveryPieceSitsAtItsRailIndexAndTheMarginIsNeverBuilt) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const Pro& pro = *Pro::Instance();
  // The packaged board: one object per numbered piece, in the numbering's order.
  ASSERT_EQ(s.rails.size(), static_cast<std::size_t>(pro.railCount));
  EXPECT_FALSE(s.rails[0]);
  for (std::size_t k = 1; k < s.rails.size(); ++k) {
    ASSERT_TRUE(s.rails[k]) << k;
    const Rail& r = *s.rails[k];
    ASSERT_EQ(pro.mapDatas[r.placeY][r.placeX].railIndex(), static_cast<int32_t>(k));
    EXPECT_GT(r.placeX, 0);
    EXPECT_GT(r.placeY, 0);
  }
  TestGrid g = pieces();
  g.column(0, 50, 52);  // track on the outermost column is never built
  rebuild(b, std::move(g));
  EXPECT_EQ(railAt(s, 50, 50), nullptr) << "a lone straight uses no rail index";
  EXPECT_EQ(railAt(s, 0, 51), nullptr);
  for (std::size_t k = 1; k < s.rails.size(); ++k)
    EXPECT_EQ(pro.mapDatas[s.rails[k]->placeY][s.rails[k]->placeX].railIndex(), static_cast<int32_t>(k));
}

TEST(GameSceneConstruction, PiecesTakeTheirPlaceAndTurnFromTheirNeighbours) {
  BoardFixture b;
  GameScene& s = *b.scene;
  rebuild(b, pieces());
  struct Case {
    int x, y;
    glm::vec3 position;
    float yaw;
  } cases[] = {
      {20, 12, cellAt(20, 12), 0},    {12, 30, cellAt(12, 30), 90},    {100, 10, cellAt(101, 10), 90},
      {110, 10, cellAt(110, 10), 0},  {120, 10, cellAt(121, 11), 180}, {130, 10, cellAt(130, 11), 270},
      {150, 20, cellAt(151, 20), 90}, {160, 20, cellAt(161, 21), 270}, {170, 20, cellAt(171, 21), 180},
      {180, 20, cellAt(180, 21), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const Rail* r = railAt(s, c.x, c.y);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(glm::distance(r->transform().localPosition(), c.position), 0, 1e-4f);
    EXPECT_NEAR(yawOf(r->gameObject()), c.yaw, 1e-3f);
  }
  // Only the first cell of a curve or junction builds.
  EXPECT_EQ(railAt(s, 101, 10), nullptr);
  EXPECT_EQ(railAt(s, 150, 21), nullptr);
}

TEST(GameSceneConstruction, SquaresGetTheMarkerOfTheirKindTurnedToTheTrack) {
  BoardFixture b;
  GameScene& s = *b.scene;
  rebuild(b, pieces());
  struct Case {
    int x, y;
    const char* marker;  // template name, nullptr: no marker
    float yaw;
  } cases[] = {
      {20, 12, "unlockMasStationTemplate", 36},   {12, 30, "unlockMasStationTemplate", 18},
      {60, 11, "unlockMasWarp3Template", 180},    {60, 12, nullptr, 0},
      {60, 13, "unlockMasFishTemplate", 180},     {12, 60, "unlockMasFishTemplate", 90},
      {60, 14, "unlockMasCoinMiniTemplate", 180}, {60, 15, "unlockMasTakaraTemplate", 180},
      {60, 16, "unlockMasLockTemplate", 180},     {60, 10, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const Rail* r = railAt(s, c.x, c.y);
    ASSERT_NE(r, nullptr);
    const UnlockMas* m = r->unlock_mas2.get();
    if (!c.marker) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), c.marker);
    EXPECT_EQ(m->gameObject().parent(), &r->gameObject());
    EXPECT_EQ(m->transform().localPosition(), glm::vec3(0));
    EXPECT_NEAR(yawOf(m->gameObject()), c.yaw, 1e-3f);
  }
  // The animal square's bottle stands beside the track either way it runs.
  const glm::vec3 vertical =
      dynamic_cast<MasFish*>(railAt(s, 60, 13)->unlock_mas2.get())->bottle->transform().localPosition();
  const glm::vec3 horizontal =
      dynamic_cast<MasFish*>(railAt(s, 12, 60)->unlock_mas2.get())->bottle->transform().localPosition();
  EXPECT_NEAR(glm::distance(vertical, glm::vec3(-4.79f, -0.05f, -0.02f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(horizontal, glm::vec3(-0.02f, -0.05f, -4.79f)), 0, 1e-5f);
  EXPECT_NE(dynamic_cast<MasLock*>(railAt(s, 60, 16)->unlock_mas2.get()), nullptr);
  // Currency squares take no taps; event squares do until taken.
  EXPECT_FALSE(railAt(s, 60, 14)->boxCollider->enabled());
  EXPECT_TRUE(railAt(s, 60, 15)->boxCollider->enabled());
}
