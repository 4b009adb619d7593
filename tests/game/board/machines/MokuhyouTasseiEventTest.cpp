/*
 * Drives the goal event of the board from its start to its end and checks what it pays and what it
 * shows. GoalEvent builds a finished-tutorial board; the tests then write GameScene's event number
 * or a popup's button bits and let frames run, since the scene reads both once a frame. The reward
 * is drawn and paid at the start, state 2 waits for a pick, 11, 21 or 31 begin the path of one
 * box, and the paths meet again at 41 before the number returns to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../BoardFixture.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/machines/MokuhyouTasseiEvent.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouPresentKakuninPop.h"
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"
#include "board/progression/MokutekichiPop.h"
#include "board/world/MokuhyouBox.h"
#include "board/world/MokuhyouBoxFuta.h"
#include "board/world/MokuhyouTasseiEventObject.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace {

using SM = StatusManager;
using Stage = MokuhyouTasseiEventObject;

// The factor 3.5 applies to money alone, so a draw of 2400 is worth 8400. Hearts and screws take
// 1.5 while the skill runs, and the value keeps its half: 121 becomes 181.5.
TEST(MokuhyouTasseiReward, EachKindPaysItsDrawTheSkillRaisingHeartsAndScrews) {
  struct Case {
    int32_t r, draw;
    bool skill;
    int32_t itemNo;
    double value;
  } cases[] = {
      {0, 2400, false, 51, 2400 * 3.5}, {0, 4800, true, 51, 4800 * 3.5},  // money ignores the skill
      {1, 120, false, 52, 120},         {1, 121, true, 52, 181.5},
      {2, 240, false, 53, 240},         {2, 133, true, 53, 199.5},
  };
  for (const Case& c : cases) {
    const MokuhyouTasseiReward w = MokuhyouTasseiReward::of(c.r, c.draw, 3.5, c.skill);
    EXPECT_EQ(w.itemNo, c.itemNo) << c.r << " " << c.draw;
    EXPECT_DOUBLE_EQ(w.value, c.value) << c.r << " " << c.draw;
  }
  engine::World world;
  for (int i = 0; i < 200; ++i) {
    // With a factor of 1 and no skill the value is the bare draw, so the bounds below are those of
    // the draw itself. The kind is random, hence the many rounds and the bound chosen by item
    // number.
    const MokuhyouTasseiReward w = MokuhyouTasseiReward::draw(1, false);
    ASSERT_GE(w.itemNo, 51);
    ASSERT_LE(w.itemNo, 53);
    ASSERT_GE(w.value, w.itemNo == 51 ? 2400 : 120);
    ASSERT_LE(w.value, w.itemNo == 51 ? 4800 : 240);
  }
}

struct GoalEvent {
  // Must stay declared before s and stage: members are initialised in declaration order, and both
  // references are taken from the board built here.
  BoardFixture b{[](StatusManager& st) { st.tutorialFlg = SM::TUTORIAL_END_ALL; }};
  GameScene& s = *b.scene;
  Stage& stage = *s.mokuhyouTasseiEventObject;

  GoalEvent() {
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
  }
  StatusManager& st() { return *StatusManager::Instance(); }
  // A failed ASSERT leaves only this helper, and the calling test goes on. The default bound of
  // 1200 frames is 20 s at 60 frames a second.
  void runTo(int32_t state, int maxFrames = 1200) {
    ASSERT_TRUE(b.h.until([&] { return s.mokuhyouTasseiEvent == state; }, maxFrames)) << "state " << state;
  }
};

// One board serves three rounds, one per button bit, so each round has to bring the event back to
// 0 and takes its own starting amounts.
TEST(MokuhyouTasseiEvent, TheRewardIsInThePurseBeforeTheBoxesAndThePickOnlyChoosesTheBox) {
  GoalEvent e;
  e.st().skillNejiHeartTime = 100;  // the skill runs: hearts and screws 1.5 times
  for (int bit : {1, 2, 4}) {
    SCOPED_TRACE(bit);
    const double money = e.st().money;
    const int32_t heart = e.st().heart, neji = e.st().neji;
    e.s.mokuhyouTasseiEventStart();
    const int32_t item = e.s.mokuhyouTasseiEventItemNo;
    const double value = e.s.mokuhyouTasseiEventItemValue;
    EXPECT_FALSE(e.s.header->buttonEnable);
    EXPECT_FALSE(e.b.rig().cameraControlFlg);
    // The kind is drawn at the start, so the round checks whichever amount the item number names.
    // Money is a double and gets a tolerance relative to the value; hearts and screws are integers
    // and must match exactly.
    if (item == 51) {
      EXPECT_NEAR(e.st().money, money + value, 1e-6 * value);
    } else {
      // Halves are exact in binary, so a whole draw times 1.5 leaves a remainder of exactly 0. A
      // value of 181.5 adds 181.
      EXPECT_EQ(std::fmod(value, 1.5), 0) << "1.5 times a whole draw";
      const int32_t paid = static_cast<int32_t>(value);
      EXPECT_EQ(item == 52 ? e.st().heart - heart : e.st().neji - neji, paid) << "truncated when added";
    }
    e.runTo(2);
    ASSERT_TRUE(e.s.mokuhyouPresentKakuninPop->isShown());
    e.s.mokuhyouPresentKakuninPop->onButtonFlg = bit;
    e.b.frame();
    const Stage::Box box = bit == 1 ? Stage::Left : bit == 2 ? Stage::Center : Stage::Right;
    EXPECT_EQ(e.s.mokuhyouTasseiEvent, bit == 1 ? 11 : bit == 2 ? 21 : 31);
    e.runTo(41);
    EXPECT_EQ(e.stage.box(box)->state, MokuhyouBox::State::PresentOpen);
    EXPECT_TRUE(e.stage.box(box)->mokuhyouBoxFuta->animator->getBool("PresentOpen"));
    for (Stage::Box other : {Stage::Left, Stage::Center, Stage::Right})
      if (other != box) {
        EXPECT_EQ(e.stage.box(other)->state, MokuhyouBox::State::Idle);
      }
    e.runTo(43);
    EXPECT_TRUE(e.s.mokuhyouPresentKanryouEnsyutsu->isShown());
    e.runTo(0);
    EXPECT_FALSE(e.stage.gameObject().activeSelf());
    EXPECT_TRUE(e.s.header->buttonEnable);
    EXPECT_TRUE(e.b.rig().cameraControlFlg);
    // Whatever box: nothing more is paid after the start (hearts and screws have no income).
    if (item != 51) {
      EXPECT_EQ(item == 52 ? e.st().heart - heart : e.st().neji - neji, static_cast<int32_t>(value));
    }
    // The event reaches 0 without this button. It is pressed here so that the presentation is
    // answered before the next round.
    e.s.mokuhyouPresentKanryouEnsyutsu->onButtonFlg = 1;
    e.b.seconds(2);
    // The next showing: every box closed, their particles hidden.
    e.stage.gameObject().setActive(true);
    for (Stage::Box k : {Stage::Left, Stage::Center, Stage::Right}) {
      EXPECT_EQ(e.stage.box(k)->state, MokuhyouBox::State::Idle);
      EXPECT_FALSE(e.stage.box(k)->kirakiraParticle->gameObject().activeSelf());
      EXPECT_FALSE(e.stage.box(k)->takaraOpenParticle->gameObject().activeSelf());
    }
    e.stage.gameObject().setActive(false);
  }
}

// State 2, the one that reads the pick, is written by hand, so a case needs no walk through the
// start. Bits 2 and 4 together give 21, the path of the centre box.
TEST(MokuhyouTasseiEvent, TwoChoiceBitsInAFrameTakeTheLeftmost) {
  GoalEvent e;
  const struct {
    int bits, state;
  } cases[] = {{1 | 2 | 4, 11}, {2 | 4, 21}, {4, 31}};
  for (const auto& c : cases) {
    e.s.mokuhyouTasseiEvent = 2;
    e.s.mokuhyouPresentKakuninPop->open();
    e.s.mokuhyouPresentKakuninPop->onButtonFlg = c.bits;
    e.b.frame();
    EXPECT_EQ(e.s.mokuhyouTasseiEvent, c.state) << c.bits;
    // The whole set of bits is cleared, not just the one used, so a leftover bit cannot count as a
    // later pick.
    EXPECT_EQ(e.s.mokuhyouPresentKakuninPop->onButtonFlg, 0);
    e.s.mokuhyouTasseiEvent = 0;
    e.b.seconds(0.5);
  }
}

TEST(MokuhyouTasseiEvent, APenguinThatNeverArrivesIsPutAtItsBoxAndTheEventGoesOn) {
  GoalEvent e;
  e.s.mokuhyouTasseiEventStart();
  e.runTo(2);
  e.s.mokuhyouTasseiEvent = 32;  // waiting for a report that never comes
  // The elapsed time is zeroed with the state, so the bound is measured from here and not from an
  // earlier wait.
  e.s.mokuhyouTasseiEventKeikaTime = 0;
  Penguin& p = *e.stage.penguin;
  // Taken before the wait, so that only messages logged from here on can satisfy the search below.
  const int logFrom = GameHarness::logCount("");
  e.b.seconds(MOKUHYOU_PENGUIN_WAIT_MAX - 0.5);
  EXPECT_EQ(e.s.mokuhyouTasseiEvent, 32) << "still waiting within the bound";
  e.b.seconds(1);
  EXPECT_EQ(e.s.mokuhyouTasseiEvent, 33);
  const glm::vec3 box = e.stage.boxPoint(Stage::Right)->transform().position();
  // Multiplying by (1, 0, 1) drops the height, so only the distance on the ground counts.
  EXPECT_LT(glm::distance(p.transform().position() * glm::vec3(1, 0, 1), box * glm::vec3(1, 0, 1)), 0.5f);
  EXPECT_EQ(p.state, Penguin::State::TakaraOpen);
  EXPECT_NEAR(p.transform().localEulerAngles().y, 180, 0.01);
  EXPECT_GE(GameHarness::logIndex("did not reach its box", logFrom), 0);
  e.runTo(0, 900);
  EXPECT_TRUE(e.b.rig().cameraControlFlg) << "the board is back";
}

TEST(MokuhyouTasseiEvent, AnArrivalOutsideTheWaitingStatesChangesNothing) {
  GoalEvent e;
  Penguin& p = *e.stage.penguin;
  // The return value tells whether the report was taken. Outside a waiting state it is false and
  // the number stays; in 22 it is true and moves the event to 23.
  for (int32_t state : {0, 2, 11, 13, 41}) {
    e.s.mokuhyouTasseiEvent = state;
    EXPECT_FALSE(e.s.mokuhyouTasseiEventPenguinArrive(p)) << state;
    EXPECT_EQ(e.s.mokuhyouTasseiEvent, state);
  }
  e.s.mokuhyouTasseiEvent = 22;
  EXPECT_TRUE(e.s.mokuhyouTasseiEventPenguinArrive(p));
  EXPECT_EQ(e.s.mokuhyouTasseiEvent, 23);
  e.s.mokuhyouTasseiEvent = 0;
}

}  // namespace
