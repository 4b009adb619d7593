/*
 * Flies the train across a running board by its two warps, the airship to a station and the warp
 * square to a numbered landing, and checks the landing table against the master data. A warp is
 * started from the scene or from its popup, frames are run until the machine's state is back at 0,
 * and only then are the saved cell, the train's model and the returned controls compared. Numbers
 * outside the table must leave state and train untouched. The two helpers hold what both kinds of
 * warp have in common: the wait and the checks on a board handed back to the player.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/WarpEventMasPop.h"
#include "board/events/WarpPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/machines/TrainWarpEvent.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "board/world/WarpAirship.h"
#include "data/Pro.h"
#include "support/GameHarness.h"

namespace {

// Every station's landing is its own cell, as the master data places it.
TEST(TrainWarpLanding, StationsLandOnTheirOwnCells) {
  // Only master data and the landing table are read here, so a harness without a board is enough.
  GameHarness h;
  const Pro& pro = *Pro::Instance();
  for (int32_t n = 1; n <= 20; ++n) {
    const auto l = TrainWarpLanding::station(n);
    // Fatal, because the landing is dereferenced right after.
    ASSERT_TRUE(l) << n;
    const PlaceXY p = Pro::getStationPlaceXY(n);
    EXPECT_EQ(l->x, p.x) << n;
    EXPECT_EQ(l->y, p.y) << n;
    // The map is indexed by row first, so y comes before x.
    const MapData& cell = pro.mapDatas[static_cast<std::size_t>(l->y)][static_cast<std::size_t>(l->x)];
    EXPECT_EQ(cell.masType(), 1) << "station " << n << " at (" << l->x << ", " << l->y << ")";
    EXPECT_EQ(cell.itemNo(), n);
    EXPECT_GE(l->houkou, 1);
    EXPECT_LE(l->houkou, 4);
  }
  // The numbers lie on both sides of the valid ranges, 1 to 20 for stations and 1 to 8 for warp
  // squares, and each must give an empty result.
  for (int32_t n : {0, -1, 21, 999}) EXPECT_FALSE(TrainWarpLanding::station(n)) << n;
  for (int32_t m : {0, 9, -3}) EXPECT_FALSE(TrainWarpLanding::warpMas(m)) << m;
  // Pairs of x and y, with number m at index m - 1: square 6 lands on (125, 179), the cell the
  // square's own test expects below.
  const int32_t warps[][2] = {{85, 69}, {74, 71}, {125, 17}, {112, 24}, {116, 182}, {125, 179}, {177, 186}, {165, 182}};
  for (int32_t m = 1; m <= 8; ++m) {
    const auto l = TrainWarpLanding::warpMas(m);
    ASSERT_TRUE(l) << m;
    EXPECT_EQ(l->x, warps[m - 1][0]) << m;
    EXPECT_EQ(l->y, warps[m - 1][1]) << m;
    EXPECT_GT(pro.mapDatas[static_cast<std::size_t>(l->y)][static_cast<std::size_t>(l->x)].railType(), 0)
        << "warp " << m << " lands on the rails";
  }
}

// Until the machine is idle again, at most 30 s of frames.
void runUntilIdle(BoardFixture& b, const int32_t& state) {
  // The state is taken by reference, so each pass sees the scene's current step; a copy would
  // never reach 0. The check after the loop tells an idle machine from a run out of frames.
  for (int i = 0; i < 60 * 30 && state != 0; ++i)
    b.frame();
  EXPECT_EQ(state, 0);
}

// Both warps must end here: train down, header and footer taking taps, camera free, the staging
// flag cleared. The height has a tolerance, not an exact 0.
void expectBackOnTheBoard(GameScene& s) {
  EXPECT_NEAR(s.train1->transform().localPosition().y, 0, 0.15f);
  EXPECT_TRUE(s.header->buttonEnable);
  EXPECT_TRUE(s.footer->buttonEnable);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  EXPECT_FALSE(s.ensyutsuFlg);
}

TEST(TrainWarp, TheAirshipSetsTheTrainDownOnTheStationsCellAndHeading) {
  struct Case {
    int32_t station;
    int32_t builtStations;
    bool interstitial;
  };
  // Station 8 is the only case with two stations built and the only one that expects the
  // interstitial. Station 20 with one built expects none, so a high destination number alone does
  // not bring it on.
  const Case cases[] = {{1, 1, false}, {8, 2, true}, {20, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    BoardFixture b([&c](StatusManager& st) {
      for (std::size_t n = 1; n < st.stationLevels.size(); ++n)
        st.stationLevels[n] = static_cast<int32_t>(n) <= c.builtStations ? 1 : 0;
      // Cleared beforehand, so a true value at the end can only come from this warp.
      st.showInterOnceFlg = false;
    });
    GameScene& s = *b.scene;
    s.trainWarpEventStart(c.station);
    ASSERT_EQ(s.trainWarpEvent, 1);
    EXPECT_TRUE(s.warpAirship->gameObject().activeSelf());
    b.seconds(1.2);
    EXPECT_GT(s.train1->transform().localPosition().y, 0) << "lifting off";
    runUntilIdle(b, s.trainWarpEvent);
    // Dereferenced unchecked, which holds as long as the cases stay within 1 to 20.
    const auto l = *TrainWarpLanding::station(c.station);
    EXPECT_EQ(s.statusManager->trainPlaceX, l.x);
    EXPECT_EQ(s.statusManager->trainPlaceY, l.y);
    EXPECT_EQ(static_cast<int32_t>(s.statusManager->trainHoukou), l.houkou);
    const glm::vec3 cell = GameScene::cellWorldPosition(l.x, l.y);
    // The saved cell is compared at once, the model's position only after one more second and
    // within half a unit.
    b.seconds(1);
    EXPECT_NEAR(s.train1->transform().position().x, cell.x, 0.5f);
    EXPECT_NEAR(s.train1->transform().position().z, cell.z, 0.5f);
    EXPECT_EQ(s.statusManager->showInterOnceFlg, c.interstitial) << "an interstitial from two stations";
    EXPECT_FALSE(s.statusManager->showInterBgWhiteFlg);
    expectBackOnTheBoard(s);
  }
}

TEST(TrainWarp, AStationOutsideTheTableIsRefused) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const int32_t x = s.statusManager->trainPlaceX, y = s.statusManager->trainPlaceY;
  for (int32_t n : {0, 21}) {
    s.trainWarpEventStart(n);
    EXPECT_EQ(s.trainWarpEvent, 0) << n;
  }
  // A few frames more, so that a warp starting late would show up too.
  b.frame(5);
  EXPECT_EQ(s.statusManager->trainPlaceX, x);
  EXPECT_EQ(s.statusManager->trainPlaceY, y);
  EXPECT_TRUE(s.header->buttonEnable);
}

TEST(TrainWarp, ThePopupsBackAndBackgroundChangeNothingAndYesStartsTheWarp) {
  BoardFixture b;
  GameScene& s = *b.scene;
  // Bits 1 and 4 only close the popup, and each pass opens it afresh. Bit 2, below, is the yes
  // that starts the warp with the station given to open().
  for (int32_t bit : {1, 4}) {
    s.warpPop->open(5);
    b.frame(30);
    s.warpPop->onButtonFlg = bit;
    b.frame(30);
    EXPECT_FALSE(s.warpPop->isShown()) << bit;
    EXPECT_EQ(s.trainWarpEvent, 0) << bit;
  }
  s.warpPop->open(5);
  b.frame(30);
  s.warpPop->onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(s.trainWarpEvent, 1);
  EXPECT_EQ(s.trainWarpStationNo, 5);
}

TEST(WarpEventMas, ASquareThrowsTheTrainToItsLandingKeepingItsHeadingAndHeight) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const auto heading = s.statusManager->trainHoukou;
  // Square 6 is the one whose landing, (125, 179), is checked at the end.
  s.setWarpEventMasPopOpenFlg(6);
  b.frame(2);
  ASSERT_TRUE(s.warpEventMasPop->isShown());
  s.warpEventMasPop->onButtonFlg = 1;
  b.frame();
  ASSERT_EQ(s.warpEventMasEvent, 1);
  b.seconds(1.5);
  EXPECT_GT(s.train1->transform().localScale().y, 1.05f) << "stretched for the leap";
  runUntilIdle(b, s.warpEventMasEvent);
  b.seconds(1.5);  // the bounce after the first touch
  EXPECT_EQ(s.statusManager->trainPlaceX, 125);
  EXPECT_EQ(s.statusManager->trainPlaceY, 179);
  EXPECT_EQ(s.statusManager->trainHoukou, heading);
  EXPECT_FLOAT_EQ(s.train1->transform().localScale().y, 1) << "the cars land at their own height";
  EXPECT_FLOAT_EQ(s.train2->transform().localScale().y, 1);
  expectBackOnTheBoard(s);
}

TEST(WarpEventMas, ANumberOutsideTheTableIsRefused) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const int32_t x = s.statusManager->trainPlaceX;
  // Sets the number directly and skips the popup, so the start itself has to refuse 9, the first
  // number past the table.
  s.warpEventMasNo = 9;
  s.warpEventMasEventStart();
  EXPECT_EQ(s.warpEventMasEvent, 0);
  b.frame(5);
  EXPECT_EQ(s.statusManager->trainPlaceX, x);
  EXPECT_TRUE(s.header->buttonEnable);
}

}  // namespace
