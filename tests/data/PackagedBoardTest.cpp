#include <gtest/gtest.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"

namespace {

// The count the game uses equals the walk over every budget and junction combination for every
// square of the packaged board, from the start square and from a station behind two junctions.
TEST(PackagedBoard, MasCountEqualsTheWalkForEveryCell) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  const RailPos trains[] = {{7, 95, TrainHoukou::Bottom}, {160, 122, TrainHoukou::Left}};
  int reachable = 0;
  for (const RailPos& t : trains)
    for (int y = 0; y <= Pro::MAP_Y; ++y)
      for (int x = 0; x <= Pro::MAP_X; ++x) {
        if (pro->mapDatas[y][x].railType() != 1) continue;
        const int count = pro->getMasCount(x, y, t.x, t.y, t.houkou);
        ASSERT_EQ(count, pro->getMasCountByWalk(x, y, t.x, t.y, t.houkou)) << "cell " << x << "," << y;
        reachable += count < Pro::MAS_COUNT_MAX;
      }
  EXPECT_GT(reachable, 500);
}

TEST(PackagedBoard, CountsFromTheStartSquare) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  EXPECT_EQ(pro->getMasCount(7, 99, 7, 95, TrainHoukou::Bottom), 4);
  EXPECT_EQ(pro->getMasCount(7, 91, 7, 95, TrainHoukou::Bottom), 4);
  EXPECT_EQ(pro->getMasCount(7, 95, 7, 95, TrainHoukou::Bottom), 0);
  EXPECT_EQ(pro->getMasCount(279, 17, 7, 95, TrainHoukou::Bottom), Pro::MAS_COUNT_MAX);
}

}  // namespace
