/*
 * Checks the lookup functions that choose camera fields of view, position offsets and look points
 * for animals and stations. Tables of inputs run through the static functions of `GameScene`,
 * mixing listed numbers with ones outside the tables to pin the fallback values. The look points
 * need a built board, because two stations take theirs from a marker in the world.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/Station.h"

TEST(FramingTables, AnimalFieldsOfViewAndOffsetsWithTheirDefaults) {
  // Animals 21, 0 and -3 have no entry of their own and must all give 5, 18, 5, 5 and no offset.
  struct Case {
    int animal;
    float list, photo, get, rankUp, dx;
  } cases[] = {
      {1, 5, 18, 5, 5, -6.3f},      {2, 16, 17, 15, 8, -4.3f},  {3, 17, 18, 16, 10, -8.3f},
      {8, 17, 18, 17, 10, -8.3f},   {13, 17, 18, 14, 8, -7.3f}, {15, 23, 25, 20, 5, 0.7f},
      {20, 50, 50, 50, 30, -49.3f}, {21, 5, 18, 5, 5, 0},       {0, 5, 18, 5, 5, 0},
      {-3, 5, 18, 5, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animal);
    EXPECT_FLOAT_EQ(GameScene::getAnimalListCameraFieldOfView(c.animal), c.list);
    EXPECT_FLOAT_EQ(GameScene::getCameraUIAnimalCameraFieldOfView(c.animal), c.photo);
    EXPECT_FLOAT_EQ(GameScene::getAnimalGetCameraFieldOfView(c.animal), c.get);
    EXPECT_FLOAT_EQ(GameScene::getAnimalRankUpCameraFieldOfView(c.animal), c.rankUp);
    EXPECT_EQ(GameScene::getAnimalRankUpAnimalPositionHosei(c.animal), glm::vec3(c.dx, 0, 0));
  }
}

TEST(FramingTables, StationCompletionFieldsOfViewByStationAndRank) {
  // The last four rows leave the valid range on one side each: stations 0 and 21, then ranks 0 and
  // 6 of station 7. Each falls back to 10.
  struct Case {
    int station, rank;
    float fov;
  } cases[] = {{1, 1, 10},  {1, 4, 15}, {5, 1, 28},  {8, 4, 6},  {20, 2, 35},
               {20, 5, 16}, {0, 1, 10}, {21, 3, 10}, {7, 0, 10}, {7, 6, 10}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(GameScene::getStationKaihouZouchikuEventKanryouCameraFieldOfView(c.station, c.rank),
                    c.fov)
        << c.station << " rank " << c.rank;
  EXPECT_FLOAT_EQ(GameScene::getOjamaKaihouFieldOfView(), 60);
}

TEST(FramingTables, StationLookPointsComeFromTheTableOrForTwoAndThreeFromTheStation) {
  BoardFixture b;
  const GameScene& s = *b.scene;
  EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(1), glm::vec3(-572, 0, 4));
  EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(9), glm::vec3(-44.5f, 0, -203));
  EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(20), glm::vec3(494, 0, 356));
  // Numbers just outside 1 to 20 give the origin.
  EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(0), glm::vec3(0));
  EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(21), glm::vec3(0));
  for (int n : {2, 3}) {
    // Only the marker's x and z count; the look point lies at height 0 whatever the marker's y.
    const glm::vec3 marker = s.stations[n]->tontenkantenParticlePositions[3]->transform().position();
    EXPECT_EQ(s.getThumbnailButtonCameraViewChildPosition(n), glm::vec3(marker.x, 0, marker.z)) << n;
  }
}
