/*
 * Follows the popups that give rewards for watching a video, from offer through video to payment
 * and cooldown. RewardBoard clears the opening popup and wakes the video service; its watch()
 * fixes the outcome, presses a popup's button bit and waits for the video to end. The tests then
 * compare StatusManager before and after, so money, hearts, cooldowns and log counters are checked
 * along with the widgets.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "app/WritingStyle.h"
#include "board/hud/Footer.h"
#include "board/progression/HeartDougaRewardKanryouPop.h"
#include "board/progression/MoneyDougaRewardKanryouPop.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/progression/SkillChargeKakuninPop.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/VideoService.h"

namespace {

using SM = StatusManager;
using Outcome = engine::Mediation::Outcome;

bool clickable(const engine::Ref<engine::Image>& image) {
  const auto* b = image->gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

struct RewardBoard {
  BoardFixture b{[](StatusManager& st) { st.tutorialFlg = SM::TUTORIAL_END_ALL; }};
  GameScene& s = *b.scene;
  // Null until the constructor body has run, because the service is only woken after the opening
  // popup has been dismissed.
  engine::Mediation* video = nullptr;

  RewardBoard() {
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
    video = &awakenVideoService(b.h.world());
  }
  StatusManager& st() { return *StatusManager::Instance(); }
  /// Presses a bit of a popup and lets the watched video run out and close.
  template <class T>
  void watch(T& pop, int32_t bit) {
    // The outcome is set before the press, so that it is already decided when the popup asks for a
    // video. The 2.5 seconds that follow also let the one-second ticks run, which is why cooldowns
    // are later compared with a range and not an exact value.
    video->steer(Outcome::Watched);
    pop.onButtonFlg = bit;
    b.seconds(2.5);
  }
};

TEST(MoneyHeartDougaRewardPop, PaysTheAmountFixedAtOpeningThenEachRewardCoolsDownOnItsOwn) {
  RewardBoard r;
  MoneyHeartDougaRewardPop& offer = *r.s.moneyHeartDougaRewardPop;
  r.st().spec = 2;
  r.s.moneyHeartDougaRewardPopOpen();
  r.b.seconds(0.5);
  ASSERT_TRUE(offer.isShown());
  // The offer is the current spec times 10800, so a spec of 2 gives 21600, the sum expected to
  // arrive after the video.
  EXPECT_DOUBLE_EQ(offer.moneyDougaRewardMoney, 2.0 * 10800);
  EXPECT_EQ(offer.heartDougaRewardHeart, 300);
  EXPECT_EQ(offer.heartText->text(), "300");
  EXPECT_TRUE(clickable(offer.moneyRewardButton));
  EXPECT_TRUE(offer.moneyImage->gameObject().activeSelf());
  EXPECT_FALSE(offer.moneyIntervalWaku->gameObject().activeSelf());
  r.st().spec = 0;  // the income changes while the video plays: the offer stands
  // Taken after spec has dropped to 0, so ordinary income no longer adds to the money and the
  // difference is the reward alone.
  const double money = r.st().money;
  const int32_t goal4 = r.st().mokuhyouTasseiJoukyous[4];
  r.watch(offer, 2);
  EXPECT_NEAR(r.st().money - money, 21600, 1e-6);
  EXPECT_GT(r.st().moneyRewardInterval, SM::MONEY_REWARD_INTERVAL_MAX - 5) << "900, then the ticks since";
  EXPECT_LT(r.st().moneyRewardInterval, SM::MONEY_REWARD_INTERVAL_MAX);
  // Goal 4 advances by one with the watched video, so the reward also counts towards the goal
  // list.
  EXPECT_EQ(r.st().mokuhyouTasseiJoukyous[4], goal4 + 1);
  EXPECT_EQ(r.st().rewardMoneyRewardLog, 1);
  MoneyDougaRewardKanryouPop& done = *r.s.moneyDougaRewardKanryouPop;
  ASSERT_TRUE(done.isShown());
  EXPECT_TRUE(offer.isShown()) << "the offer stays open behind";
  // The amount is spread over three texts; joining them compares the whole figure however it is
  // split.
  EXPECT_EQ(done.moneyText1->text() + done.moneyText2->text() + done.moneyText3->text(),
            offer.moneyText1->text() + offer.moneyText2->text() + offer.moneyText3->text());
  EXPECT_FALSE(clickable(offer.moneyRewardButton));
  EXPECT_TRUE(offer.moneyIntervalWaku->gameObject().activeSelf());
  EXPECT_FALSE(offer.moneyImage->gameObject().activeSelf());
  EXPECT_TRUE(clickable(offer.heartRewardButton)) << "the hearts have their own cooldown";
  const std::string before = offer.moneyIntervalText->text();
  r.b.seconds(1);
  EXPECT_NE(offer.moneyIntervalText->text(), before) << "the countdown follows the one-second tick";
  done.onButtonFlg = 1;
  r.b.seconds(0.6);
  EXPECT_FALSE(done.isShown());
  const int32_t heart = r.st().heart;
  r.watch(offer, 4);
  EXPECT_EQ(r.st().heart - heart, 300);
  EXPECT_TRUE(r.s.heartDougaRewardKanryouPop->isShown());
  EXPECT_EQ(r.s.heartDougaRewardKanryouPop->heartText->text(), "300");
  EXPECT_FALSE(clickable(offer.heartRewardButton));
  EXPECT_FALSE(clickable(offer.moneyRewardButton)) << "both cool down at once";
  r.s.heartDougaRewardKanryouPop->onButtonFlg = 1;
  // One second from the end of the cooldown: the next tick takes it to zero, and 1.2 seconds is
  // long enough to contain that tick.
  r.st().moneyRewardInterval = 1;
  r.b.seconds(1.2);
  EXPECT_TRUE(clickable(offer.moneyRewardButton)) << "the icon comes back at zero";
  EXPECT_TRUE(offer.moneyImage->gameObject().activeSelf());
  offer.onButtonFlg = 8;
  r.b.seconds(0.6);
  EXPECT_FALSE(offer.isShown());
}

TEST(MoneyHeartDougaRewardPop, NoIncomeOffersAndPaysZero) {
  RewardBoard r;
  r.st().spec = 0;
  r.s.moneyHeartDougaRewardPopOpen();
  r.b.seconds(0.5);
  MoneyHeartDougaRewardPop& offer = *r.s.moneyHeartDougaRewardPop;
  EXPECT_EQ(offer.moneyText1->text() + offer.moneyText2->text() + offer.moneyText3->text(),
            WritingStyle::convertMoneyStyle(0));
  const double money = r.st().money;
  // The flow is the same for an amount of zero: the video plays and the completion popup still
  // appears, only the money stays put.
  r.watch(offer, 2);
  EXPECT_DOUBLE_EQ(r.st().money, money);
  EXPECT_TRUE(r.s.moneyDougaRewardKanryouPop->isShown());
}

TEST(SkillChargeKakuninPop, AWatchedVideoReadiesEverySkillAndSendsTheWhaleAway) {
  RewardBoard r;
  StatusManager& st = r.st();
  // All six values start above zero. The three intervals are far larger than the few seconds this
  // test could count down, so finding them at 0 shows that the video cleared them.
  st.skillSpecUpTime = 50;
  st.skillSpecUpInterval = 1700;
  st.skillMoneyGetTime = 3;
  st.skillMoneyGetInterval = 2600;
  st.skillNejiHeartTime = 40;
  st.skillNejiHeartInterval = 3500;
  // Brought out by hand so that its disappearance after the video can be seen.
  r.s.goldKujira->gameObject().setActive(true);
  r.s.footer->onButtonFlg = 0x40;
  r.b.seconds(0.5);
  SkillChargeKakuninPop& pop = *r.s.skillChargeKakuninPop;
  ASSERT_TRUE(pop.isShown());
  r.watch(pop, 2);
  for (int32_t v : {st.skillSpecUpTime, st.skillSpecUpInterval, st.skillMoneyGetTime, st.skillMoneyGetInterval,
                    st.skillNejiHeartTime, st.skillNejiHeartInterval})
    EXPECT_EQ(v, 0);
  EXPECT_FALSE(r.s.goldKujira->gameObject().activeSelf());
  EXPECT_FALSE(pop.isShown());
  EXPECT_EQ(st.rewardSkillChargeLog, 1);
  // The background and the return close it without a video.
  for (int32_t bit : {1, 4}) {
    pop.open();
    r.b.seconds(0.5);
    pop.onButtonFlg = bit;
    r.b.seconds(0.6);
    EXPECT_FALSE(pop.isShown()) << bit;
  }
  // Still 1 after two more openings, so closing the popup by either button is not counted as a
  // reward.
  EXPECT_EQ(st.rewardSkillChargeLog, 1);
}

}  // namespace
