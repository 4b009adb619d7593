/*
 * Checks what the board builds from the saved state when it is entered, and what becomes of it
 * over an absence, a reload or a return to the title. Where a test needs a certain save, it gives
 * BoardFixture a callback that edits StatusManager, because the board reads those values while it
 * starts and a later write would miss that. Absences are played by raising applicationPause,
 * shifting the clock and raising it again with false.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../BoardFixture.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/world/Animal.h"
#include "board/world/Train1.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/Pro.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"

namespace {

using SM = StatusManager;

// Counts the occupied slots wherever they are; a removed pickup leaves a gap in the list.
int filled(const std::vector<engine::Ref<WorldHeart>>& slots) {
  int n = 0;
  for (const auto& s : slots)
    n += static_cast<bool>(s);
  return n;
}

// Stations 1 to `built` stand (level 1); the others are not reached yet.
void buildStations(SM& st, int built) {
  for (std::size_t n = 1; n < st.stationLevels.size(); ++n) {
    // With built = 3, stations 1 to 3 get level 1 and rank 1, and those from 4 on get level -1 and
    // rank 0.
    st.stationLevels[n] = static_cast<int>(n) <= built ? 1 : -1;
    st.stationRanks[n] = static_cast<int>(n) <= built ? 1 : 0;
  }
}

}  // namespace

TEST(GameSceneStartup, TheSavedPickupsRefillTheFirstSlotsAndClearedObstaclesOpenTheirRails) {
  BoardFixture b([](SM& st) {
    st.worldHeartNum = 3;
    st.worldNejiNum = 1;
    st.ojamaKaihouLevel = 6;
  });
  GameScene& s = *b.scene;
  ASSERT_EQ(s.worldHearts.size(), 30u);
  EXPECT_EQ(filled(s.worldHearts), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(s.worldHearts[i]) << i;
    EXPECT_NEAR(glm::distance(s.worldHearts[i]->transform().position(),
                              s.worldHeartPoints[i]->transform().position()),
                0, 1.01f)
        << "bobbing round its point";
  }
  EXPECT_TRUE(s.worldNejis[0]);
  EXPECT_FALSE(s.worldNejis[1]);
  SM& st = *SM::Instance();
  const Pro& pro = *Pro::Instance();
  // The saved level is one past the last cleared obstacle: level 6 opens the rails of items 201 to
  // 205 and leaves 206 shut. The flags are indexed by the rail index of the obstacle's cell, not
  // by its item number.
  for (int i = 1; i <= 6; ++i) {
    const auto index = static_cast<std::size_t>(pro.getOjamaMapData(200 + i)->railIndex());
    EXPECT_EQ(st.railKaihouFlg[index], i <= 5 ? 1 : 0) << "obstacle " << i;
    EXPECT_EQ(st.railItemGetFlg[index], i <= 5 ? 1 : 0) << "obstacle " << i;
  }
  // Thirty hearts out: no more; an empty slot removed stays empty.
  st.worldHeartNum = SM::WORLD_HEART_NUM_MAX;
  // Only three slots are filled, so it is the saved count at its maximum that refuses the new
  // heart, not a lack of room.
  s.addWorldHeart();
  EXPECT_EQ(filled(s.worldHearts), 3);
  st.worldHeartNum = 3;
  s.removeWorldHeart(10);
  EXPECT_EQ(st.worldHeartNum, 3);
  s.removeWorldHeart(1);
  b.frame();
  EXPECT_EQ(st.worldHeartNum, 2);
  // Slots 0 and 2 are still taken, so the new heart must go into the gap at 1 and not after the
  // last one.
  s.addWorldHeart();
  EXPECT_TRUE(s.worldHearts[1]) << "the first free slot is filled";
}

TEST(GameSceneStartup, TheTrainStandsOnItsSavedSquareWithItsHeading) {
  BoardFixture b([](SM& st) {
    st.trainPlaceX = 46;  // station 2's square
    st.trainPlaceY = 106;
    st.trainHoukou = SM::TrainHoukou::Right;
  });
  Train1& t = *b.scene->train1;
  // A cell is 4 units wide: column 46 gives x = -416 and row 106 gives z = -24, as z falls while
  // rows grow.
  EXPECT_NEAR(t.transform().position().x, 4 * (46 - 150), 0.01f);
  EXPECT_NEAR(t.transform().position().z, 4 * (100 - 106), 0.01f);
  EXPECT_NEAR(t.transform().localEulerAngles().y, 90, 0.01f);
  EXPECT_TRUE(t.navMeshAgent->isOnNavMesh()) << "the bake covers the rails";
  // The view starts over the train at a field of view of 20.
  EXPECT_EQ(b.rig().cameraState, 0);
  EXPECT_FLOAT_EQ(b.rig().getCameraFieldOfView(), 20);
  EXPECT_NEAR(b.rig().cameraViewChild->transform().position().x, 4 * (46 - 150), 0.01f);
  EXPECT_TRUE(b.rig().cameraControlFlg);
}

TEST(GameSceneStartup, FromTheTitleTheDestinationIsTheNextObstacleOnceEnoughStationsStand) {
  struct Case {
    int built;
    int expected;
  } cases[] = {{3, 201}, {2, 3}};  // obstacle 201 asks for three stations
  for (const Case& c : cases) {
    SCOPED_TRACE(c.built);
    BoardFixture b([&](SM& st) {
      // The tutorial must be over, since the destination popup stays hidden during a new game's
      // opening.
      st.tutorialFlg = SM::TUTORIAL_END_ALL;
      buildStations(st, c.built);
    });
    MokutekichiPop& pop = *b.scene->mokutekichiPop;
    EXPECT_TRUE(pop.isShown());
    EXPECT_EQ(pop.mokutekichiStationNo, c.expected);
    // Its OK closes it.
    pop.onButtonFlg = 1;
    // Writing onButtonFlg stands in for a tap; the next frame handles it and clears it.
    b.frame();
    EXPECT_EQ(pop.onButtonFlg, 0);
    ASSERT_TRUE(b.h.until([&] { return !pop.isShown(); }, 60));
  }
}

TEST(GameSceneStartup, APartFittedInTheDepotOpensOnTheCustomiseFraming) {
  BoardFixture b([](SM& st) { st.trainPartsToritsukePartsNo = 7; });
  EXPECT_EQ(b.rig().cameraState, 7);
  EXPECT_TRUE(b.scene->partsToritsukePop->isShown());
  EXPECT_EQ(b.scene->partsToritsukePop->trainPartsNo, 7);
  // The saved part number is used up by the opening, so entering the board again does not show the
  // same part.
  EXPECT_EQ(SM::Instance()->trainPartsToritsukePartsNo, 0);
  EXPECT_FALSE(b.scene->mokutekichiPop->isShown()) << "a new game's opening is not over";
  // Its return puts the board view back.
  b.scene->partsToritsukePop->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(b.rig().cameraState, 0);
  EXPECT_FLOAT_EQ(b.rig().getCameraFieldOfView(), CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT);
}

TEST(GameSceneStartup, BefriendedAnimalsSwimTheirLoopsFromTheirFirstPoint) {
  BoardFixture b([](SM& st) {
    // Animal items start at an offset in the item list. Values 1 and 2 both put the animal out,
    // and animal 1, which was given nothing, keeps an empty slot.
    st.items[SM::ANIMAL_ITEM_INDEX_ADD + 2] = 1;
    st.items[SM::ANIMAL_ITEM_INDEX_ADD + 20] = 2;
  });
  GameScene& s = *b.scene;
  EXPECT_FALSE(s.animals[1]);
  ASSERT_TRUE(s.animals[2]);
  ASSERT_TRUE(s.animals[20]);
  Animal& whale = *s.animals[20];
  EXPECT_EQ(whale.targetPointNo, 1);
  EXPECT_TRUE(whale.moveFlg);
  const glm::vec3 p0 = whale.transform().position();
  const float dis = whale.dis;
  // dis shrinks as the whale nears its target point, by 4 in total over these ten frames.
  b.frame(10);
  // 0.4 a frame along its first leg.
  EXPECT_NEAR(dis - whale.dis, 0.4f * 10, 1e-3f);
  EXPECT_GT(glm::distance(whale.transform().position(), p0), 1);
  s.animalUpdate();
  // The address is compared, since a whale made anew would look the same by its values.
  EXPECT_EQ(s.animals[20].get(), &whale) << "an animal out already is reused";
}

TEST(GameSceneStartup, AnAbsenceLeavesOneHeartAndOneScrewPerTwoMinutesCredited) {
  struct Case {
    int seconds;
    int pickups;
  } cases[] = {{250, 2}, {239, 1}, {30, 0}};  // 30 s is below the shortest credited absence
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    BoardFixture b;
    SM& st = *SM::Instance();
    ASSERT_TRUE(st.tutorialFlg & SM::TUTORIAL_OPENING_END);
    // The counts are taken before the pause, so only what the absence adds is compared: 250 s hold
    // two full spells of 120 s, 239 s only one.
    const int32_t hearts = st.worldHeartNum, screws = st.worldNejiNum;
    b.h.world().applicationPause.raise(true);
    b.h.world().clock().shift(c.seconds);
    b.h.world().applicationPause.raise(false);
    EXPECT_EQ(st.worldHeartNum - hearts, c.pickups);
    EXPECT_EQ(st.worldNejiNum - screws, c.pickups);
    EXPECT_EQ(b.scene->houchiPopOpenFlg, b.scene->houchiMoney > 0);
  }
}

TEST(GameSceneStartup, PickupsOfAnAbsenceNeedIncomeAndNeverPassTheSlots) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double money, spec;
    int expected;
  } cases[] = {
      {250, 1, 2},   {239, 1, 1},  {119.9, 1, 0},
      {2500, 10, 2}, {100, 0, 0},  // no income: nothing, at once
      {inf, 0, 0},   {nan, 1, 0},  {1e300, 1e-300, 30},
      {-500, 1, 0},  {500, -1, 0},
  };
  // Money divided by income a second gives the seconds credited, and each full 120 of them one
  // pickup: 2500 / 10 = 250 gives 2. The quotient 1e300 / 1e-300 overflows to infinity and must
  // stop at the 30 slots.
  for (const Case& c : cases)
    EXPECT_EQ(GameScene::houchiPickupCount(c.money, c.spec, 120, 30), c.expected)
        << c.money << " / " << c.spec;
}

TEST(GameSceneStartup, DelayedCallsOfTheBoardDieWithItOnAReloadAndOnTheRebootToTheTitle) {
  BoardFixture b;
  bool ran = false;
  b.scene->delayedCall(2, [&] { ran = true; });
  // A Ref turns empty when its scene is destroyed, which a plain pointer could not show.
  const engine::Ref<GameScene> first(b.scene);
  SceneController::Instance()->toScene("GameScene");
  ASSERT_TRUE(b.h.until([&] { return !first && BoardFixture::settledOn("GameScene"); }));
  // The call was due after 2 s, so 3 s would have been enough for it to run.
  b.seconds(3);
  EXPECT_FALSE(ran) << "the reloaded board left the old one's call behind";
  GameScene* second = BoardFixture::board();
  second->delayedCall(5, [&] { ran = true; });
  b.h.world().applicationPause.raise(true);
  // Twenty minutes away are enough for the game to go back to the title instead of resuming the
  // board.
  b.h.world().clock().shift(20 * 60);
  b.h.world().applicationPause.raise(false);
  ASSERT_TRUE(b.h.until([] { return BoardFixture::settledOn("TitleScene"); }));
  b.seconds(6);
  EXPECT_FALSE(ran);
  // While the board lives the call runs.
  SceneController::Instance()->toScene("GameScene");
  ASSERT_TRUE(b.h.until([] { return BoardFixture::settledOn("GameScene"); }));
  BoardFixture::board()->delayedCall(0.5f, [&] { ran = true; });
  b.seconds(1);
  // Without this, the two checks before it would also pass if delayed calls never ran at all.
  EXPECT_TRUE(ran);
}
