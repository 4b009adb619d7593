/*
 * Checks what the board does with taps on squares, stations, hearts and screws. The tests skip
 * touch input: they write a tap flag straight into the world object, run one frame so the board
 * picks it up, and then look at the popups, the camera target or the saved counters. Popups and
 * tap leftovers live on the shared scene, so a test closes or counts them itself between steps.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/camera/CameraUI.h"
#include "board/events/ItemSetsumeiPop.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/world/HeartNejiTap.h"
#include "board/world/Penguin.h"
#include "board/world/Rail.h"
#include "board/world/Station.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/Pro.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A missing component counts as not shown, and an inactive parent hides a popup just as its own
// switch does.
bool shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}

// The first rail whose square has this kind and whose item is (or is not) taken.
Rail* railOf(GameScene& s, int masType) {
  const MapGrid& grid = Pro::Instance()->mapDatas;
  // Slot 0 is skipped and empty slots are passed over. Only the kind of square is compared, so the
  // caller sets the taken flag on the rail it gets back.
  for (std::size_t i = 1; i < s.rails.size(); ++i) {
    Rail* r = s.rails[i].get();
    if (r && grid[static_cast<std::size_t>(r->placeY)][static_cast<std::size_t>(r->placeX)].masType() == masType)
      return r;
  }
  return nullptr;
}

// Returns a reference into the saved status, so assigning to it changes the game's own flag. The
// index comes from the map cell under the rail, not from the rail's position in the scene's list.
int32_t& takenFlag(const Rail& r) {
  const MapData& cell = Pro::Instance()->mapDatas[static_cast<std::size_t>(r.placeY)][static_cast<std::size_t>(r.placeX)];
  return StatusManager::Instance()->railItemGetFlg[static_cast<std::size_t>(cell.railIndex())];
}

}  // namespace

TEST(WorldTaps, SquareTapsByKindTakenAndBusy) {
  struct Case {
    int masType;
    bool taken, busy;
    bool detail, setsumei, notice;
  };
  // Kind 1 opens its detail even when taken, while kinds 3 and 4 respond only when untaken. A busy
  // board blocks the tap for both kinds tried with it, 1 and 3.
  const Case cases[] = {
      {1, false, false, true, false, false}, {1, true, false, true, false, false},
      {1, false, true, false, false, false}, {3, false, false, false, true, false},
      {3, true, false, false, false, false}, {3, false, true, false, false, false},
      {4, false, false, false, false, true}, {4, true, false, false, false, false},
  };
  BoardFixture b;
  GameScene& s = *b.scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "square " << c.masType << " taken " << c.taken << " busy " << c.busy);
    // The board is reused for every case, so popups opened by the previous one are closed before
    // the next tap.
    s.stationSyousaiPop->gameObject().setActive(false);
    s.itemSetsumeiPop->gameObject().setActive(false);
    s.ojamaKaihouOshirasePop->gameObject().setActive(false);
    Rail* rail = railOf(s, c.masType);
    ASSERT_NE(rail, nullptr);
    takenFlag(*rail) = c.taken ? 1 : 0;
    s.miniGameEventMasEvent = c.busy ? 1 : 0;
    rail->onButtonFlg = 1;
    b.frame();
    EXPECT_EQ(rail->onButtonFlg, 0) << "cleared whether acted on or not";
    EXPECT_EQ(shown(s.stationSyousaiPop.get()), c.detail);
    EXPECT_EQ(shown(s.itemSetsumeiPop.get()), c.setsumei);
    EXPECT_EQ(shown(s.ojamaKaihouOshirasePop.get()), c.notice) << "a closed door's notice, without the stamp";
    if (c.notice) {
      EXPECT_FALSE(s.ojamaKaihouOshirasePop->checkImage1AnimationFlg);
    }
  }
}

TEST(WorldTaps, AStationsSignOpensItsDetailAndAResidentDrawsTheCameraOnlyInPhotoMode) {
  BoardFixture b;
  GameScene& s = *b.scene;
  Station& st = *s.stations[6];
  st.onButtonFlg = 3;  // the sign wins over a resident
  // These numbers count from one: 1 and 1 point at the resident stored at [0][0] below.
  st.onButtonNo = 1;
  st.onButtonNoSUB = 1;
  b.frame();
  EXPECT_TRUE(shown(s.stationSyousaiPop.get()));
  s.stationSyousaiPop->gameObject().setActive(false);
  Penguin* resident = st.stationPenguins[0][0].get();
  st.onButtonFlg = 2;
  b.frame();
  EXPECT_NE(b.rig().getFollowTarget(), &resident->gameObject()) << "no photo mode, no look";
  // The same resident tap is repeated with the camera panel active as the one difference, which
  // pins the look on photo mode.
  s.cameraUI->gameObject().setActive(true);
  st.onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(b.rig().getFollowTarget(), &resident->gameObject());
  EXPECT_FALSE(shown(s.stationSyousaiPop.get()));
}

TEST(WorldTaps, HeartsAndScrewsGiveTenOrFifteenWithAParticleAndALabelCleanedFiveSecondsLater) {
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager* st = StatusManager::Instance();
  s.addWorldHeart();
  s.addWorldHeart();
  s.addWorldNeji();
  ASSERT_TRUE(s.worldHearts[0] && s.worldHearts[1] && s.worldNejis[0]);
  // Read after the spawns, so the heart count already includes the two hearts about to be tapped.
  const int32_t heart = st->heart, neji = st->neji, hearts = st->worldHeartNum;
  // Both flags are up before the same frame, so one step has to handle two taps: 2 x 10 hearts
  // gained and two fewer on the board.
  s.worldHearts[0]->onButtonFlg = 1;
  s.worldHearts[1]->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(st->heart, heart + 20);
  EXPECT_EQ(st->worldHeartNum, hearts - 2);
  EXPECT_FALSE(s.worldHearts[0]);
  ASSERT_EQ(s.worldHeartTapParticles.size(), 2u);
  ASSERT_EQ(s.heartNejiTapWorldHeart.size(), 2u);
  HeartNejiTap* label = s.heartNejiTapWorldHeart[0]->getComponent<HeartNejiTap>();
  EXPECT_EQ(label->renderers[0]->sharedMaterial(), label->material10);
  b.seconds(1.6);
  EXPECT_FALSE(label->gameObject().activeSelf()) << "a label shows for 1.5 s";
  // While this time is running a screw gives 15 and its label uses the matching material; the
  // hearts above gave 10 each without it being set.
  st->skillNejiHeartTime = 60;
  s.worldNejis[0]->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(st->neji, neji + 15);
  HeartNejiTap* nejiLabel = s.heartNejiTapWorldNeji[0]->getComponent<HeartNejiTap>();
  EXPECT_EQ(nejiLabel->renderers[0]->sharedMaterial(), nejiLabel->material15);
  // 1.6 + 3.2 s is about 4.8 s after the heart taps, so their labels must still exist. The next
  // 0.3 s passes the 5 s mark, while the screw's label, tapped 1.6 s later, is only about 3.5 s
  // old and stays.
  b.seconds(3.2);
  EXPECT_EQ(s.heartNejiTapWorldHeart.size(), 2u);
  b.seconds(0.3);
  EXPECT_TRUE(s.heartNejiTapWorldHeart.empty()) << "both taps of one frame cleaned 5 s later";
  EXPECT_TRUE(s.worldHeartTapParticles.empty());
  EXPECT_EQ(s.heartNejiTapWorldNeji.size(), 1u);
  // A heart tapped while the board is busy stays and its tap is dropped.
  s.addWorldHeart();
  s.miniGameEventMasEvent = 1;
  const int32_t now = st->heart;
  // Slot 0 was emptied by the first tap and now holds the newly added heart.
  s.worldHearts[0]->onButtonFlg = 1;
  b.frame();
  EXPECT_EQ(st->heart, now);
  ASSERT_TRUE(s.worldHearts[0]);
  EXPECT_EQ(s.worldHearts[0]->onButtonFlg, 0);
}
