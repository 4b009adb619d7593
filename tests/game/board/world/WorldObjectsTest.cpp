#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/WorldHeart.h"

TEST(WorldObjects, AHeartBobsOneUnitEitherSideOfItsRestHeightByAHundredthAFrame) {
  BoardFixture b;
  b.scene->addWorldHeart();
  WorldHeart& heart = *b.scene->worldHearts[0];
  heart.setPosition({0, 2, 0});
  heart.positionYPlusFlg = false;
  b.frame();
  EXPECT_NEAR(heart.transform().localPosition().y, 1.99f, 1e-4f) << "it starts downwards";
  float low = 2, high = 2;
  for (int i = 0; i < 500; ++i) {
    b.frame();
    low = std::min(low, heart.transform().localPosition().y);
    high = std::max(high, heart.transform().localPosition().y);
  }
  EXPECT_NEAR(low, 1, 0.011f);
  EXPECT_NEAR(high, 3, 0.011f);
}

TEST(WorldObjects, AWarpedTrainFacesItsHeadingKeepsItsWarpFlagForASecondAndTheRearCarTrails) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Train1& front = *s.train1;
  s.trainWarp(20, 76, 2);  // on the home loop's top track, heading right
  EXPECT_EQ(StatusManager::Instance()->trainPlaceX, 20);
  EXPECT_EQ(StatusManager::Instance()->trainHoukou, StatusManager::TrainHoukou::Right);
  EXPECT_NEAR(front.transform().localEulerAngles().y, 90, 1e-3f);
  EXPECT_TRUE(front.warpFlg);
  EXPECT_FALSE(front.moveFlg);
  b.seconds(0.9);
  EXPECT_TRUE(front.warpFlg);
  b.seconds(0.2);
  EXPECT_FALSE(front.warpFlg);
  const glm::vec3 rear = s.train2->transform().position();
  // The hinge folded straight during the warp holds the car behind (a joint, so within a few
  // hundredths rather than exactly).
  EXPECT_NEAR(
      glm::distance(rear, front.transform().position() - front.transform().forward() * Train2::CAR_SPACING),
      0, 0.05f);
  // The rear car's chest drops once per run, on the board's first frame.
  EXPECT_TRUE(StatusManager::Instance()->fallChestRewardFlg);
}
