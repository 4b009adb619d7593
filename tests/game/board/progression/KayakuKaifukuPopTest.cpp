/*
 * Tests the gunpowder refill popup through its four inputs, given as onButtonFlg bits: 1 for the
 * video, 2 for close, 4 for a tap and 8 for a ticket. The waiting time lives in StatusManager and
 * runs down there, open popup or not; the popup draws it and can cut it short. Reaching the end
 * starts a completion that shows a panel for two seconds, sends the refill to the dice UI and
 * closes the popup. KayakuBoard prepares this state, and sounds are counted from the captured log.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "app/MyClickManager.h"
#include "board/hud/DiceUI.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/progression/MokutekichiPop.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/VideoService.h"

namespace {

using SM = StatusManager;
using Pop = KayakuKaifukuPop;
// Slot in the items array that holds the number of refill tickets.
constexpr int32_t kTicket = SM::DICE_TICKET_ITEM_INDEX_ADD + 7;

// Counts captured log lines that mention both a playback and the clip. Earlier plays stay in the
// log, so tests note the count first and compare the increase.
int played(const std::string& clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

float zOf(const engine::GameObject& g) {
  return g.transform().localEulerAngles().z;
}

// False both when the image has no button and when its button is switched off.
bool clickable(const engine::Ref<engine::Image>& image) {
  const auto* b = image->gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

// A board past the opening with no gunpowder, the destination notice closed.
struct KayakuBoard {
  BoardFixture b{[](StatusManager& st) {
    st.tutorialFlg = SM::TUTORIAL_END_ALL;
    st.kayaku = 0;
  }};
  GameScene& s = *b.scene;
  Pop& pop = *s.kayakuKaifukuPop;

  // The destination notice is pressed away and given half a second to close before a test opens
  // the refill popup.
  KayakuBoard() {
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
  }
  StatusManager& st() { return *StatusManager::Instance(); }
  /// Opens the popup with `interval` seconds left and `tickets` tickets.
  void open(int32_t interval, int32_t tickets = 0) {
    // Stock, interval and tickets are written before pop.open(), so the popup opens on exactly
    // these values. The half second afterwards lets it settle but also counts towards the wait.
    st().kayaku = 0;
    st().kayakuInterval = interval;
    st().items[kTicket] = tickets;
    pop.open();
    b.seconds(0.5);
  }
};

}  // namespace

// Both drawings follow the elapsed share f = (900 - interval) / 900. At 450 s, f is 0.5: the hand
// stands at -(0.5 x 337.5 + 22.5) = -191.25 degrees and the pile has the scale 0.5 x 1.3 + 0.2 =
// 0.85. At 0 s the hand completes its turn of 360 degrees.
TEST(KayakuKaifukuPop, TheClockHandAndThePileFollowTheInterval) {
  KayakuBoard k;
  k.open(900);
  ASSERT_TRUE(k.pop.isShown());
  struct Case {
    int32_t interval;
    const char* text;
    float hand;  // z in [0, 360)
    float pile;
  } cases[] = {{900, "15:00", 360 - 22.5f, 0.2f},
               {450, "07:30", 360 - 191.25f, 0.85f},
               {1, "00:01", 360 - (899.0f / 900 * 337.5f + 22.5f), 899.0f / 900 * 1.3f + 0.2f},
               {0, "00:00", 0, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    // Writing the interval and calling timeUpdate() directly lets no time pass, so no tick can
    // shift the value.
    k.st().kayakuInterval = c.interval;
    k.pop.timeUpdate();
    EXPECT_EQ(k.pop.kayakuIntervalText->text(), c.text);
    // Angles are compared around the circle, so 359.999 and 0 count as 0.001 apart and not as
    // almost a full turn.
    const float d = std::fmod(std::abs(zOf(*k.pop.clock_short) - c.hand), 360.0f);
    EXPECT_LT(std::min(d, 360 - d), 0.01f) << "-(f x 337.5 + 22.5) degrees";
    EXPECT_NEAR(k.pop.kayaku->transform().localScale().x, c.pile, 1e-5f);
    EXPECT_NEAR(k.pop.kayaku->transform().localScale().y, c.pile, 1e-5f);
  }
}

// Follows one completion from the tap: still open at 1.9 s, refill in flight at 2.1 s, closed at
// 2.6 s. The interval may drop below zero, yet the text must stop at 00:00.
TEST(KayakuKaifukuPop, ATapWithTwoSecondsLeftEndsTheWaitAndTheRefillFlies) {
  KayakuBoard k;
  k.open(2);
  const int brights = played("ブライトアップ"), throws = played("火薬回復_投げる音");
  k.pop.onButtonFlg = 4;
  k.b.frame();
  EXPECT_EQ(k.st().kayakuInterval, -1) << "it may go below 0";
  EXPECT_TRUE(k.pop.kayakuIntervalTimeUpFlg);
  EXPECT_EQ(k.pop.kayakuIntervalText->text(), "00:00");
  EXPECT_TRUE(k.pop.wakuTapFlg);
  EXPECT_FALSE(clickable(k.pop.dougaRewardButton)) << "the buttons are off during the completion";
  EXPECT_TRUE(k.pop.kaifukugo->activeSelf());
  k.b.seconds(1.9);
  EXPECT_TRUE(k.pop.isShown()) << "the panel shows for 2 s";
  EXPECT_FALSE(k.s.diceUI->kayakuKaifukuMoveFlg);
  k.b.seconds(0.2);
  EXPECT_TRUE(k.s.diceUI->kayakuKaifukuMoveFlg) << "the refill flies to the fire button";
  k.b.seconds(0.5);
  EXPECT_FALSE(k.pop.isShown());
  EXPECT_EQ(played("ブライトアップ"), brights + 1);
  EXPECT_EQ(played("火薬回復_投げる音"), throws + 1);
  EXPECT_EQ(k.st().kayaku, SM::KAYAKU_KAIFUKU_NUM) << "the player state's tick adds the gunpowder";
}

// The end of the wait can be reported from several places, so kayakuIntervalTimeUpFlg lets only
// the first start a completion. The sound count shows this: one more after four triggers, and a
// second only after a new opening, which clears the flag.
TEST(KayakuKaifukuPop, OneCompletionPerOpeningWhateverReachesIt) {
  KayakuBoard k;
  k.open(1, 2);
  ASSERT_TRUE(clickable(k.pop.ticketButton));
  const int brights = played("ブライトアップ");
  k.pop.onButtonFlg = 8;  // the ticket
  k.b.frame();
  EXPECT_EQ(k.st().kayakuInterval, 0);
  EXPECT_EQ(k.st().items[kTicket], 1) << "one ticket spent";
  // The board's tick, another tap and the video all reach it again while it runs.
  k.pop.kayakuIntervalTimeUp();
  k.pop.wakuTap();
  k.s.rewardKayakuKaifukuGrant();
  k.b.seconds(1);
  EXPECT_EQ(played("ブライトアップ"), brights + 1);
  k.pop.onButtonFlg = 8;
  k.b.frame();
  EXPECT_EQ(k.st().items[kTicket], 1) << "a ticket press that comes after the completion spends nothing";
  k.b.seconds(2);
  EXPECT_FALSE(k.pop.isShown());
  // The next opening completes again.
  k.open(3, 1);
  EXPECT_FALSE(k.pop.kayakuIntervalTimeUpFlg);
  // Together with the half second in open() this is longer than the 3 s wait, so the countdown
  // ends with no press at all.
  k.b.seconds(3.5);
  EXPECT_TRUE(k.pop.kayakuIntervalTimeUpFlg) << "by the board's one-second tick";
  EXPECT_EQ(played("ブライトアップ"), brights + 2);
}

// Closing is not completing: no throwing sound, no flight to the dice UI, and the interval keeps
// falling after the popup has gone.
TEST(KayakuKaifukuPop, TheCloseButtonLeavesTheWaitRunningWithoutARefill) {
  KayakuBoard k;
  k.open(600);
  const int throws = played("火薬回復_投げる音");
  k.pop.onButtonFlg = 2;
  k.b.seconds(0.6);
  EXPECT_FALSE(k.pop.isShown());
  EXPECT_FALSE(k.s.diceUI->kayakuKaifukuMoveFlg);
  EXPECT_EQ(played("火薬回復_投げる音"), throws);
  const int32_t left = k.st().kayakuInterval;
  k.b.seconds(2);
  EXPECT_LT(k.st().kayakuInterval, left) << "the countdown goes on in the player state";
}

TEST(KayakuKaifukuPop, ATicketOnlyWhenOneIsHeldAndTheBalloonOnlyWithoutOne) {
  for (int32_t tickets : {0, 1}) {
    SCOPED_TRACE(tickets);
    KayakuBoard k;
    k.open(600, tickets);
    EXPECT_EQ(clickable(k.pop.ticketButton), tickets > 0);
    EXPECT_EQ(k.pop.kayakuTicketFukidashi->gameObject().activeSelf(), tickets == 0);
    EXPECT_EQ(k.pop.kayakuTicketText->text(), std::to_string(tickets));
    EXPECT_TRUE(clickable(k.pop.dougaRewardButton));
    EXPECT_TRUE(clickable(k.pop.closeButton));
    // Setting the bit goes around the disabled button, so with no ticket held it is the handling
    // of the press that must refuse.
    k.pop.onButtonFlg = 8;
    k.b.frame();
    EXPECT_EQ(k.pop.kayakuIntervalTimeUpFlg, tickets > 0);
  }
}

TEST(KayakuKaifukuPop, APushTakesTwelveFramesAndAReturnThirteenTwiceAsFastAfterATap) {
  KayakuBoard k;
  k.open(600);
  Pop& p = k.pop;
  // From the top of a stroke, stepping the animation frame by frame by hand.
  p.penguinArmRotatePlusFlg = false;
  // This angle lies so close to the end of the return stroke that a single step finishes it, which
  // gives the counts below a known starting point.
  p.penguin_arm_L->transform().setLocalEulerAngles({0, 0, 2});
  p.animationStep();
  ASSERT_TRUE(p.penguinArmRotatePlusFlg) << "back at the top: the next push starts";
  const auto stroke = [&p](bool pushing) {
    int frames = 0;
    // The limit ends the loop if the direction never turns; the returned 100 then fails the
    // comparison.
    while (p.penguinArmRotatePlusFlg == pushing && frames < 100) {
      p.animationStep();
      ++frames;
    }
    return frames;
  };
  const int pumps = played("火薬回復_空気を入れる音");
  EXPECT_EQ(stroke(true), 12);
  // 336 is 24 degrees back from 0, and the right arm mirrors it at 24.
  EXPECT_NEAR(zOf(*p.penguin_arm_L), 336, 0.01f);
  EXPECT_NEAR(zOf(*p.penguin_arm_R), 24, 0.01f);
  EXPECT_FLOAT_EQ(p.pump->gameObject().rectTransform()->anchoredPosition().y, 108);
  EXPECT_FLOAT_EQ(p.penguinImage->gameObject().transform().localScale().y, 0.97f);
  EXPECT_TRUE(p.fogImage->gameObject().activeSelf()) << "a puff at the bottom of the push";
  EXPECT_EQ(stroke(false), 13);
  EXPECT_NEAR(zOf(*p.penguin_arm_L), 0, 0.01f);
  EXPECT_FLOAT_EQ(p.pump->gameObject().rectTransform()->anchoredPosition().y, 132);
  EXPECT_FLOAT_EQ(p.penguinImage->gameObject().transform().localScale().y, 1);
  k.b.frame();  // the sound queue plays one clip a frame
  EXPECT_EQ(played("火薬回復_空気を入れる音"), pumps + 1);
  // A tap doubles the speed for the strokes that follow: 12 frames become 6, and 13 become 7, as
  // half a frame still needs a whole one.
  p.wakuTap();
  EXPECT_EQ(stroke(true), 6);
  EXPECT_EQ(stroke(false), 7);
  EXPECT_TRUE(p.aseImage->gameObject().activeSelf()) << "the sweat drop while tapped";
}

// The video brings its own gunpowder and sets the wait to exactly 0, so the player state's tick
// must not add a refill on top. The stock is therefore checked twice, after the reward and again
// after the popup has closed.
TEST(KayakuKaifukuPop, AWatchedVideoEndsTheWaitWithFiveGunpowder) {
  KayakuBoard k;
  engine::Mediation& video = awakenVideoService(k.b.h.world());
  k.open(700);
  const int32_t goal4 = k.st().mokuhyouTasseiJoukyous[4];
  // The outcome is chosen before the press, so that it is in place when the popup asks for the
  // video.
  video.steer(engine::Mediation::Outcome::Watched);
  k.pop.onButtonFlg = 1;
  k.b.seconds(2.5);
  EXPECT_EQ(k.st().kayaku, 5);
  EXPECT_EQ(k.st().kayakuInterval, 0);
  EXPECT_TRUE(k.pop.kayakuIntervalTimeUpFlg);
  EXPECT_EQ(k.st().rewardKayakuKaifukuLog, 1);
  EXPECT_EQ(k.st().mokuhyouTasseiJoukyous[4], goal4 + 1);
  k.b.seconds(2.5);
  EXPECT_FALSE(k.pop.isShown());
  EXPECT_EQ(k.st().kayaku, 5) << "no second refill from the tick";
}
