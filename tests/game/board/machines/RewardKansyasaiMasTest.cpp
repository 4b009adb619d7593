/*
 * Checks two event squares: one gives tickets for a watched video, the other holds a festival that
 * ends in a prize. Each has an event number in GameScene that leaves 0 when its popup is accepted
 * and returns to 0 when the board is free again. Their stage objects also run on their own, so the
 * screens and the ceremony are tested directly, and the last test joins the festival's stage to
 * the scene and its final presentation.
 */
#include <set>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/DougaMissPop.h"
#include "board/events/KansyasaiKanryouEnsyutsu.h"
#include "board/events/KansyasaiMasEventObject.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/RewardMasEventObject.h"
#include "board/events/RewardMasKakuninPop.h"
#include "board/events/RewardMasKanryouEnsyutsu.h"
#include "board/events/RewardMasPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/MasCoin.h"
#include "board/world/Penguin.h"
#include "board/world/RewardMasPenguin.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/VideoService.h"

namespace {

using S = Penguin::State;

int32_t count(GameScene& s, int32_t itemNo) { return s.statusManager->items[static_cast<std::size_t>(itemNo)]; }

// Tickets are items 261 to 267, so subtracting 260 gives the ticket's number: flag 1 yields 262
// and 265, that is 2 and 5.
TEST(RewardMas, EveryTicketPairAddsUpToSeven) {
  for (int32_t f = 0; f <= 2; ++f) {
    const auto pair = GameScene::rewardMasTickets(f);
    EXPECT_EQ(pair[0] - 260 + pair[1] - 260, 7) << f;
    EXPECT_EQ(pair[0] - 260, f + 1) << "pairs 1+6, 2+5, 3+4";
  }
}

class RewardMasVisit : public ::testing::Test {
 protected:
  // Leaves the visit in state 2 with the question open. The host beckons from state 1, and the
  // question follows about 2 s later.
  void arrive() {
    s.setRewardMasPopOpenFlg();
    b.frame(2);
    ASSERT_TRUE(s.rewardMasPop->isShown());
    s.rewardMasPop->onButtonFlg = 1;
    b.frame();
    EXPECT_EQ(s.rewardMasEvent, 1);
    EXPECT_EQ(s.rewardMasEventObject->rewardMasPenguin->state, S::Oide) << "the host beckons";
    b.seconds(2.1);
    ASSERT_TRUE(s.rewardMasKakuninPop->isShown());
  }
  // Only seven of the eight slots are filled. The last stays 0 in each snapshot, so whole arrays
  // can still be compared.
  std::array<int32_t, 8> tickets() {
    std::array<int32_t, 8> t{};
    for (int32_t i = 0; i < 7; ++i)
      t[static_cast<std::size_t>(i)] = count(s, 261 + i);
    return t;
  }

  BoardFixture b;
  GameScene& s = *b.scene;
};

TEST_F(RewardMasVisit, AWatchedVideoGrantsAPairAndTheGunpowderTicketThenThePresentation) {
  engine::Mediation& m = awakenVideoService(b.h.world(), 0.5);
  m.steer(engine::Mediation::Outcome::Watched);
  arrive();
  const auto before = tickets();
  s.rewardMasKakuninPop->onButtonFlg = 1;
  b.seconds(1.5);
  // A lower bound, because the event may have moved on from 11 within the 1.5 s.
  ASSERT_GE(s.rewardMasEvent, 11) << "the video paid";
  const auto after = tickets();
  // The pair is random, so it is worked out from the flag the event kept. No pair contains 267, so
  // three different tickets rise by exactly one and the other four must not change.
  const auto pair = GameScene::rewardMasTickets(s.rewardMasEventTicketFlg);
  for (int32_t i = 0; i < 7; ++i) {
    const int32_t itemNo = 261 + i;
    const bool won = itemNo == pair[0] || itemNo == pair[1] || itemNo == 267;
    EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)] + (won ? 1 : 0)) << itemNo;
  }
  EXPECT_EQ(s.statusManager->rewardMasRewardLog, 1);
  EXPECT_EQ(s.rewardMasEventObject->rewardMasPenguin->state, S::ForYou);
  b.seconds(6);
  ASSERT_TRUE(s.rewardMasKanryouEnsyutsu->isShown());
  EXPECT_EQ(s.rewardMasKanryouEnsyutsu->rewardMasEventTicketFlg, s.rewardMasEventTicketFlg);
  b.seconds(1.2);
  // The event ends and the board's buttons return while the presentation is still up; closing it
  // is no part of the event.
  EXPECT_EQ(s.rewardMasEvent, 0);
  EXPECT_FALSE(s.rewardMasEventObject->rewardMasPenguin->present->activeSelf());
  EXPECT_TRUE(s.footer->buttonEnable);
  EXPECT_TRUE(s.rewardMasKanryouEnsyutsu->isShown()) << "the presentation waits for its OK";
}

TEST_F(RewardMasVisit, DecliningOrAFailedVideoChangesNothing) {
  engine::Mediation& m = awakenVideoService(b.h.world(), 0.5);
  arrive();
  const auto before = tickets();
  // Stock is removed only after arriving, so the question is already open when the video turns out
  // to be unavailable.
  m.setStock(false);
  b.frame();
  s.rewardMasKakuninPop->onButtonFlg = 1;
  b.frame(3);
  EXPECT_TRUE(s.dougaMissPop->isShown()) << "no video: the failed popup";
  EXPECT_TRUE(s.rewardMasKakuninPop->isShown()) << "the question stays";
  // The failure leaves the event in state 2, which is why the same question can still be declined
  // below.
  EXPECT_EQ(s.rewardMasEvent, 2);
  s.dougaMissPop->onButtonFlg = 1;
  b.frame();
  s.rewardMasKakuninPop->onButtonFlg = 2;
  b.frame(2);
  EXPECT_EQ(s.rewardMasEvent, 0) << "back on the board at once";
  EXPECT_EQ(tickets(), before);
  EXPECT_FALSE(s.rewardMasKanryouEnsyutsu->isShown());
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
}

// The stage's display turns its screens every 2 s, event or not.
TEST(RewardMasStage, ScreensTakeTurnsEveryTwoSeconds) {
  BoardFixture b;
  RewardMasEventObject& o = *b.scene->rewardMasEventObject;
  ASSERT_EQ(o.screens.size(), 3u);
  // Gives the index of the single active screen, or -2 when none or several are active, so a
  // result of 0 or more also proves that exactly one is lit.
  const auto shown = [&o] {
    int32_t n = -1, active = 0;
    for (std::size_t i = 0; i < o.screens.size(); ++i)
      if (o.screens[i]->activeSelf()) {
        n = static_cast<int32_t>(i);
        ++active;
      }
    return active == 1 ? n : -2;
  };
  const int32_t first = shown();
  ASSERT_GE(first, 0);
  for (int32_t k = 1; k <= 4; ++k) {
    // The extra 0.02 s puts each check just past a turn. Over four checks it adds up to 0.08 s,
    // far too little to skip a screen.
    b.seconds(2.02);
    EXPECT_EQ(shown(), (first + k) % 3);
  }
}

// The ceremony alone, frame by frame at 60 per second: who claps, and when it ends.
TEST(KansyasaiMasStage, TheCeremonyFollowsItsScheduleAndFourAndEightNeverClap) {
  BoardFixture b;
  KansyasaiMasEventObject& o = *b.scene->kansyasaiMasEventObject;
  ASSERT_GE(o.penguins.size(), 15u);
  o.kansyasaiMasEventStart(52);
  // One set per penguin gathers the states seen at the end of each frame. It tells whether a state
  // occurred, not when or in what order.
  std::vector<std::set<S>> states(o.penguins.size());
  int frames = 0;
  bool flashed0 = false, flashed1 = false;
  while (o.kansyasaiEvent != 0 && frames < 60 * 20) {
    b.frame();
    ++frames;
    for (std::size_t i = 0; i < o.penguins.size(); ++i)
      states[i].insert(o.penguins[i]->state);
    // Latched, because the particles may be off again by the time the ceremony ends.
    flashed0 = flashed0 || o.cameraParticles[0]->gameObject().activeSelf();
    flashed1 = flashed1 || o.cameraParticles[1]->gameObject().activeSelf();
  }
  EXPECT_EQ(o.kansyasaiEvent, 0);
  // 12.16 s of waits, each losing part of a frame.
  EXPECT_GE(frames, 730);
  EXPECT_LE(frames, 752);
  // Penguin 0 is left out of the loop and checked for its own state below.
  for (std::size_t i = 1; i < o.penguins.size(); ++i) {
    const bool claps = states[i].count(S::Hakusyu) > 0;
    EXPECT_EQ(claps, i != 4 && i != 8) << i;
    EXPECT_TRUE(states[i].count(S::StateStop)) << i;
  }
  EXPECT_TRUE(states[0].count(S::Kansyajou));
  EXPECT_TRUE(o.syoujou->getBool("syoujou"));
  EXPECT_TRUE(flashed0 && flashed1);
}

TEST(KansyasaiMasStage, ASecondFestivalReplacesThePrizeModels) {
  BoardFixture b;
  KansyasaiMasEventObject& o = *b.scene->kansyasaiMasEventObject;
  // Passing true counts inactive models too, so a hidden leftover from the first festival would
  // show up. One model stands on each side, which makes two.
  const auto models = [&o] {
    return o.itemL->getComponentsInChildren<MasCoin>(true).size() +
           o.itemR->getComponentsInChildren<MasCoin>(true).size();
  };
  o.kansyasaiMasEventStart(51);
  b.frame(2);
  EXPECT_EQ(models(), 2u);
  o.kansyasaiMasEventStart(53);
  b.frame(2);
  EXPECT_EQ(models(), 2u) << "the stage never holds more than two";
  ASSERT_TRUE(o.itemLChild.get());
  EXPECT_NE(o.itemLChild->gameObject().find("neji"), nullptr) << "screw models for a screw festival";
}

TEST(KansyasaiMas, TheFestivalEndsInThePrizesPresentationAndTheBoard) {
  BoardFixture b;
  GameScene& s = *b.scene;
  s.setKansyasaiMasPopOpenFlg();
  b.frame(2);
  ASSERT_TRUE(s.kansyasaiMasPop->isShown());
  s.kansyasaiMasPop->onButtonFlg = 1;
  b.frame();
  ASSERT_EQ(s.kansyasaiMasEvent, 1);
  EXPECT_GE(s.kansyasaiMasEventItemNo, 51);
  EXPECT_LE(s.kansyasaiMasEventItemNo, 53);
  EXPECT_TRUE(s.kansyasaiMasEventObject->gameObject().activeSelf());
  // Together with the next wait this places the presentation between 12.9 and 13.1 s after the OK,
  // nearly a second after the ceremony's own 12.16 s.
  b.seconds(12.9);
  EXPECT_FALSE(s.kansyasaiKanryouEnsyutsu->isShown());
  b.seconds(0.2);
  ASSERT_TRUE(s.kansyasaiKanryouEnsyutsu->isShown());
  EXPECT_EQ(s.kansyasaiKanryouEnsyutsu->itemNo, s.kansyasaiMasEventItemNo);
  b.seconds(1.1);
  EXPECT_EQ(s.kansyasaiMasEvent, 0);
  EXPECT_FALSE(s.kansyasaiMasEventObject->gameObject().activeSelf());
  EXPECT_TRUE(s.header->buttonEnable);
}

}  // namespace
