#include <gtest/gtest.h>

#include <cmath>

#include "../BoardFixture.h"
#include "app/SceneController.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace {

using SM = StatusManager;

// The rear car drives with the locomotive through a route of the board's first throw.
void drive(BoardFixture& b, int squares) {
  GameScene& s = *b.scene;
  s.masCount = squares;
  s.setMasMarkPoint();
  ASSERT_FALSE(s.masMarks.empty());
  s.rootNo = s.masMarks[0]->rootNo;
  for (int32_t& f : SM::Instance()->railKaihouFlg)
    f = 1;
  s.train1->setNextTarget(true);
}

// One physics step either side of the locomotive's warp: the agent goes off and the hinge folds
// straight the step the warp flag is seen, and both come back the step after it clears.
TEST(Train2, TheWarpFollowFoldsTheHingeOneStepEitherSide) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Train1& front = *s.train1;
  Train2& rear = *s.train2;
  b.seconds(1.2);  // the start-up's own warp is over
  ASSERT_FALSE(front.warpFlg);
  EXPECT_TRUE(rear.navMeshAgent->enabled());
  EXPECT_FLOAT_EQ(rear.hj->limits().min, Train2::HINGE_JOINT_LIMIT_MIN);
  EXPECT_FLOAT_EQ(rear.hj->limits().max, Train2::HINGE_JOINT_LIMIT_MAX);
  const float softness = rear.hj->limits().softness;
  s.trainWarp(20, 76, 2);
  EXPECT_TRUE(rear.navMeshAgent->enabled()) << "not before the next physics step";
  b.frame();
  EXPECT_TRUE(rear.warpFlg);
  EXPECT_FALSE(rear.navMeshAgent->enabled());
  EXPECT_FLOAT_EQ(rear.hj->limits().min, 0);
  EXPECT_FLOAT_EQ(rear.hj->limits().max, 0);
  EXPECT_FLOAT_EQ(rear.hj->limits().softness, softness) << "other limit settings kept";
  // The car jumped with the locomotive and hangs straight behind it, not flung.
  const auto behind = [&] {
    const engine::Transform& t = front.transform();
    return glm::distance(rear.transform().position(), t.position() - t.forward() * Train2::CAR_SPACING);
  };
  EXPECT_LT(behind(), 0.05f);
  int steps = 0;
  while (front.warpFlg && steps < 120)
    b.frame(), ++steps;
  EXPECT_FALSE(front.warpFlg);
  EXPECT_TRUE(rear.navMeshAgent->enabled()) << "the step the flag clears";
  EXPECT_FLOAT_EQ(rear.hj->limits().min, Train2::HINGE_JOINT_LIMIT_MIN);
  EXPECT_FLOAT_EQ(rear.hj->limits().max, Train2::HINGE_JOINT_LIMIT_MAX);
  EXPECT_LT(behind(), 0.05f);
  EXPECT_LT(glm::length(rear.rb->velocity()), 0.5f);
}

// Entering the board, the car stays off the mesh until the start-up's warp has put it behind the
// locomotive on the saved square: no agent looks for the mesh at the car's template pose, and once
// the warp is over the car's agent is back on the rails.
TEST(Train2, EntersTheBoardOnTheRailsBehindTheLocomotive) {
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  BoardFixture b;
  Train2& rear = *b.scene->train2;
  b.seconds(1.2);
  const bool warned = engine::Log::capturedContains("off the navigation mesh");
  engine::Log::setCapture(false);
  EXPECT_FALSE(warned);
  EXPECT_TRUE(rear.navMeshAgent->enabled());
  EXPECT_TRUE(rear.navMeshAgent->isOnNavMesh());
  const engine::Transform& t = b.scene->train1->transform();
  EXPECT_LT(glm::distance(rear.transform().position(), t.position() - t.forward() * Train2::CAR_SPACING), 0.05f);
}

// Along a route the car trails on its hinge within the limits, keeps its distance to the
// locomotive, turns its wheels and rod, and stands on the rails at the end.
TEST(Train2, TrailsTheLocomotiveOnItsHingeAndTurnsItsWheels) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Train1& front = *s.train1;
  Train2& rear = *s.train2;
  b.seconds(1.2);
  const std::vector<engine::Ref<engine::GameObject>>& wheels = rear.dourin[1];
  ASSERT_GE(wheels.size(), 3u);
  const glm::quat wheel = wheels[0]->transform().localRotation();
  b.frame(10);
  EXPECT_EQ(wheels[0]->transform().localRotation(), wheel) << "standing still";
  drive(b, 4);
  float worstGap = 0, worstAngle = 0;
  for (int n = 0; n < 60 * 20 && front.moveFlg; ++n) {
    b.frame();
    const float gap = glm::distance(rear.transform().position(), front.transform().position());
    worstGap = std::max(worstGap, std::abs(gap - Train2::CAR_SPACING));
    worstAngle = std::max(worstAngle, std::abs(rear.hj->angle()));
    if (n == 20) {
      EXPECT_NE(wheels[0]->transform().localRotation(), wheel);
      EXPECT_EQ(wheels[1]->transform().localRotation(), wheels[0]->transform().localRotation());
      const float a = glm::radians(rear.connectingRod2Angle);
      const glm::vec3 rod = wheels[2]->transform().localPosition();
      EXPECT_NEAR(rod.y, 0.8f + 0.35f * std::sin(a), 1e-5f);
      EXPECT_NEAR(rod.z, 0.1f + 0.35f * std::cos(a), 1e-5f);
    }
  }
  EXPECT_FALSE(front.moveFlg);
  EXPECT_LT(worstGap, 0.5f) << "the coupling holds";
  EXPECT_LE(worstAngle, Train2::HINGE_JOINT_LIMIT_MAX + 2);
  b.seconds(1);
  EXPECT_TRUE(rear.navMeshAgent->isOnNavMesh());
  EXPECT_NEAR(rear.transform().position().y, front.transform().position().y, 0.2f);
}

// The piles follow the two video rewards' intervals at each second's tick; the sparkle shows while
// either pile does.
TEST(Train2, ThePilesAndSparkleFollowTheRewardIntervals) {
  BoardFixture b;
  Train2& rear = *b.scene->train2;
  SM& st = *SM::Instance();
  struct Case {
    int32_t money, heart;
    bool coins, hearts;
  } cases[] = {{0, 100, true, false}, {100, 0, false, true}, {-5, 0, true, true}, {100, 100, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " " << c.heart);
    st.moneyRewardInterval = c.money;
    st.heartRewardInterval = c.heart;
    rear.timeUpdate();
    EXPECT_EQ(rear.coins->activeSelf(), c.coins);
    EXPECT_EQ(rear.hearts->activeSelf(), c.hearts);
    EXPECT_EQ(rear.coinHeartParticle->gameObject().activeSelf(), c.coins || c.hearts);
  }
  // The board's 1-second tick drives it.
  st.moneyRewardInterval = -100;
  st.heartRewardInterval = 1000;
  b.seconds(1.1);
  EXPECT_TRUE(rear.coins->activeSelf());
  EXPECT_TRUE(rear.coinHeartParticle->gameObject().activeSelf());
}

// The chest drops onto the car on the board's first frame of a run, 10 units over 2 s, and not
// again when the board is entered again.
TEST(Train2, TheChestDropsOncePerRun) {
  BoardFixture b;
  Train2& rear = *b.scene->train2;
  EXPECT_TRUE(SM::Instance()->fallChestRewardFlg);
  b.seconds(2.1);
  EXPECT_NEAR(rear.chestReward->transform().localPosition().y, rear.fallChestRewardY, 1e-3f);
  rear.fallChestReward();
  EXPECT_NEAR(rear.chestReward->transform().localPosition().y, rear.fallChestRewardY + 10, 1e-3f);
  b.seconds(1);
  const float halfway = rear.chestReward->transform().localPosition().y;
  EXPECT_GT(halfway, rear.fallChestRewardY);
  EXPECT_LT(halfway, rear.fallChestRewardY + 10);
  b.seconds(1.1);
  EXPECT_NEAR(rear.chestReward->transform().localPosition().y, rear.fallChestRewardY, 1e-3f);
  // The board again (from the depot, say): the flag holds, so the chest stays put.
  SceneController::Instance()->toScene("GameScene");
  b.h.until([] { return BoardFixture::settledOn("GameScene") && BoardFixture::board() &&
                        BoardFixture::board()->firstUpdateCompleteFlg; });
  Train2& again = *BoardFixture::board()->train2;
  b.frame(5);
  EXPECT_NEAR(again.chestReward->transform().localPosition().y, again.fallChestRewardY, 1e-3f);
}

}  // namespace
