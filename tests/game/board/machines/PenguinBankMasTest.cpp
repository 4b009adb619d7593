/*
 * Checks the penguin bank, first its arithmetic on a bare StatusManager, then whole visits on a
 * board. A deposit is kept twice, as principal in yokin and as seconds of income in yokinTime; a
 * withdrawal pays those seconds at the income of that moment, times a factor of 1 or 2. A visit
 * goes through arrive(), which ends with the offer or the savings open, then press() for each
 * answer, then backOnBoard(), which expects the event number at 0 and the controls returned.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/EventPop.h"
#include "board/events/PenguinBankMasEventObject.h"
#include "board/events/PenguinBankMasKakuninPop.h"
#include "board/events/PenguinBankMasKanryouPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinBankMasRewardPop.h"
#include "board/events/PenguinBankMasRishiPop.h"
#include "board/hud/Header.h"
#include "app/WritingStyle.h"
#include "board/machines/PenguinBankMasEvent.h"
#include "board/world/Penguin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/VideoService.h"

namespace {

// The bank's arithmetic over a player state: a deposit at one income, a withdrawal at another.
TEST(PenguinBankMasRules, SavingsAreSecondsOfIncomePaidAtTheIncomeOfTheWithdrawal) {
  // In the first row 1000 at 10 a second is 100 s, which pays 5000 once the income is 50, and
  // 10000 with the video's factor of 2. In the third, 1000 at 40 is 25 s, worth only 200 at an
  // income of 8.
  struct Case {
    double specIn, deposit, specOut;
    float yokinTime;
    double paid, paidByVideo;
  };
  const Case cases[] = {
      {10, 1000, 50, 100, 5000, 10000},   // the income grew five-fold
      {10, 1000, 10, 100, 1000, 2000},    // unchanged: the principal back
      {40, 1000, 8, 25, 200, 400},        // the income fell
      {3, 1000, 3, 333.333333f, 1000, 2000},
      {10, 0, 50, 0, 0, 0},               // nothing held, nothing deposited
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specIn);
    StatusManager st;
    st.spec = c.specIn;
    ASSERT_TRUE(PenguinBankMas::deposit(st, c.deposit));
    EXPECT_DOUBLE_EQ(st.yokin, c.deposit);
    EXPECT_FLOAT_EQ(st.yokinTime, c.yokinTime);
    st.spec = c.specOut;
    // The seconds are held as a float, so 1000 / 3 does not come back as exactly 1000 and the
    // tolerance is relative. For the row of zeros it is 0, and the result must be exactly 0.
    EXPECT_NEAR(PenguinBankMas::withdrawal(st, 1), c.paid, c.paid * 1e-6);
    EXPECT_NEAR(PenguinBankMas::withdrawal(st, 2), c.paidByVideo, c.paidByVideo * 1e-6);
    EXPECT_NEAR(PenguinBankMas::balance(st), c.paid, c.paid * 1e-6);
  }
}

// Each deposit is turned into seconds at its own income: 1000 at 10 gives 100 s and 1000 at 20
// gives 50 s. The 150 s are then paid at 20, so 3000 comes back for a principal of 2000.
TEST(PenguinBankMasRules, ASecondDepositAddsToPrincipalAndSavings) {
  StatusManager st;
  st.spec = 10;
  ASSERT_TRUE(PenguinBankMas::deposit(st, 1000));
  st.spec = 20;
  ASSERT_TRUE(PenguinBankMas::deposit(st, 1000));
  EXPECT_DOUBLE_EQ(st.yokin, 2000);
  EXPECT_FLOAT_EQ(st.yokinTime, 150);
  EXPECT_DOUBLE_EQ(PenguinBankMas::withdrawal(st, 1), 3000);
}

// Without an income a deposit would be infinite seconds: it is refused and nothing changes, so no
// infinity or NaN reaches the savings, the balance or a withdrawal.
TEST(PenguinBankMasRules, NoIncomeOrAnUnmeasurableDepositChangesNothing) {
  struct Case {
    const char* what;
    double spec, deposit;
  };
  const Case cases[] = {
      {"no income", 0, 1000},
      {"negative income", -5, 1000},
      {"income not a number", std::nan(""), 1000},
      {"savings beyond a float", 1e-300, 1e300},
      {"deposit not a number", 10, std::nan("")},
  };
  for (const Case& c : cases) {
    StatusManager st;
    st.spec = c.spec;
    // Savings other than zero show both a wrong addition and a wrong reset.
    st.yokin = 7;
    st.yokinTime = 3;
    EXPECT_FALSE(PenguinBankMas::deposit(st, c.deposit)) << c.what;
    EXPECT_DOUBLE_EQ(st.yokin, 7) << c.what;
    EXPECT_FLOAT_EQ(st.yokinTime, 3) << c.what;
    // The income is still the bad one here, so the reading side needs its own guard: 3 s times NaN
    // would be NaN.
    EXPECT_TRUE(std::isfinite(PenguinBankMas::balance(st))) << c.what;
    EXPECT_TRUE(std::isfinite(PenguinBankMas::withdrawal(st, 2))) << c.what;
  }
}

// A popup spreads an amount over three texts; joined in order they must equal the string from
// convertMoneyStyle.
std::string money(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b,
                  const engine::Ref<engine::Text>& c) {
  return a->text() + b->text() + c->text();
}

// A board whose player holds 2,000 at an income of 10 a second.
class PenguinBankMasVisit : public ::testing::Test {
 protected:
  // Runs after the board member is built, so these values replace those the board began with.
  // Tests that need savings or another income set them afterwards, before arrive().
  void SetUp() override {
    s.statusManager->money = 2000;
    s.statusManager->spec = 10;
    s.statusManager->yokin = 0;
    s.statusManager->yokinTime = 0;
  }
  // The bit is added to those already set and one frame lets the popup's owner handle it. The
  // ASSERT guards against a null or closed popup, but it leaves only this helper.
  void press(BoardPop* pop, int32_t bit) {
    ASSERT_TRUE(pop && pop->isShown());
    pop->onButtonFlg |= bit;
    b.frame();
  }
  // The square's popup, its OK and the 2 s before the teller's popup.
  void arrive() {
    s.setPenguinBankMasPopOpenFlg();
    b.frame(2);
    press(s.penguinBankMasPop.get(), 1);
    EXPECT_EQ(s.penguinBankMasEvent, 1);
    EXPECT_TRUE(s.penguinBank.penguinBankMasEventObject->gameObject().activeSelf());
    // The extra 0.2 s carries the visit past the wait, so callers find the teller's popup already
    // open.
    b.seconds(2.2);
  }
  void backOnBoard() {
    b.seconds(2);
    EXPECT_EQ(s.penguinBankMasEvent, 0);
    EXPECT_FALSE(s.penguinBank.penguinBankMasEventObject->gameObject().activeSelf());
    EXPECT_TRUE(s.header->buttonEnable);
    EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  }

  // The order of these members matters: s is taken from the board b builds, and bank from s.
  BoardFixture b;
  GameScene& s = *b.scene;
  PenguinBankMas& bank = s.penguinBank;
};

// The income keeps paying during the visit, so amounts are read against the money of the moment.
TEST_F(PenguinBankMasVisit, ADepositTakesHalfTheMoneyAndIsApplauded) {
  arrive();
  PenguinBankMasKakuninPop* offer = bank.penguinBankMasKakuninPop.get();
  ASSERT_TRUE(offer->isShown()) << "nothing deposited yet: the offer";
  // The amount is fixed when the offer opens. By then about 2.25 s of income have brought in some
  // 22, so half is nearer 1011 than 1000.
  const double d = offer->nyuukin;
  EXPECT_NEAR(d, 1000, 30) << "half the money when it opened";
  EXPECT_EQ(money(offer->moneyText1, offer->moneyText2, offer->moneyText3), WritingStyle::convertMoneyStyle(d));
  s.statusManager->money += 3000;  // earned while it is open: the offer stays
  const double before = s.statusManager->money;
  press(offer, 1);
  // Exactly the offered amount leaves the purse, although the money has grown since; the tolerance
  // covers the income of one frame.
  EXPECT_NEAR(s.statusManager->money, before - d, 2);
  EXPECT_DOUBLE_EQ(s.statusManager->yokin, d);
  EXPECT_FLOAT_EQ(s.statusManager->yokinTime, static_cast<float>(d / 10));
  EXPECT_TRUE(s.header->bankYokinzandakaOpened);
  b.frame(2);
  EXPECT_EQ(s.penguinBank.penguinBankMasEventObject->penguin->state, Penguin::State::Hakusyu);
  b.seconds(2.2);
  PenguinBankMasKanryouPop* done = bank.penguinBankMasKanryouPop.get();
  ASSERT_TRUE(done->isShown());
  EXPECT_EQ(money(done->yokinText1, done->yokinText2, done->yokinText3),
            WritingStyle::convertMoneyStyle(PenguinBankMas::balance(*s.statusManager)));
  press(done, 1);
  backOnBoard();
}

TEST_F(PenguinBankMasVisit, WithdrawingPaysTheBalanceAtTheNewIncome) {
  // Set before arriving, because savings in hand decide that this popup opens instead of the
  // offer. The principal is shown as deposited, while the balance is 100 s at 50, or 5000.
  s.statusManager->yokin = 1000;
  s.statusManager->yokinTime = 100;
  s.statusManager->spec = 50;
  arrive();
  PenguinBankMasRishiPop* savings = bank.penguinBankMasRishiPop.get();
  ASSERT_TRUE(savings->isShown()) << "something deposited: the savings";
  EXPECT_EQ(money(savings->gankinText1, savings->gankinText2, savings->gankinText3),
            WritingStyle::convertMoneyStyle(1000));
  EXPECT_EQ(money(savings->yokinText1, savings->yokinText2, savings->yokinText3),
            WritingStyle::convertMoneyStyle(5000));
  // Bit 2 opens the choice on top of the savings. In the choice, 1 withdraws, 2 goes back and 4
  // asks for the video.
  press(savings, 2);
  PenguinBankMasRewardPop* choice = bank.penguinBankMasRewardPop.get();
  ASSERT_TRUE(choice->isShown());
  double before = s.statusManager->money;
  press(choice, 2);
  b.frame(30);
  EXPECT_FALSE(choice->isShown()) << "back: the choice goes";
  EXPECT_TRUE(savings->isShown()) << "the savings stay";
  EXPECT_NEAR(s.statusManager->money, before, 50) << "nothing paid but the income";
  EXPECT_FLOAT_EQ(s.statusManager->yokinTime, 100);
  press(savings, 2);
  // Read again, because the income kept adding to the money while the player went back.
  before = s.statusManager->money;
  press(choice, 1);
  EXPECT_NEAR(s.statusManager->money, before + 5000, 5);
  EXPECT_DOUBLE_EQ(s.statusManager->yokin, 0);
  EXPECT_FLOAT_EQ(s.statusManager->yokinTime, 0);
  b.frame(2);
  ASSERT_TRUE(s.eventPop->isShown());
  EXPECT_EQ(s.eventPop->eventNo, EventPop::EventNo::PenguinBankMasEvent2);
  EXPECT_DOUBLE_EQ(s.eventPop->moneySpecPrice, 5000);
  press(s.eventPop.get(), 2);
  backOnBoard();
}

TEST_F(PenguinBankMasVisit, AWatchedVideoPaysTwiceTheBalance) {
  engine::Mediation& m = awakenVideoService(b.h.world(), 0.5);
  // The outcome is chosen before the visit, so the video asked for later counts as watched.
  m.steer(engine::Mediation::Outcome::Watched);
  s.statusManager->yokin = 1000;
  s.statusManager->yokinTime = 100;
  s.statusManager->spec = 50;
  arrive();
  press(bank.penguinBankMasRishiPop.get(), 2);
  const double before = s.statusManager->money;
  press(bank.penguinBankMasRewardPop.get(), 4);
  b.seconds(2);
  // The 2 s spent on the video bring about 100 at 50 a second, which the tolerance of 150 covers.
  EXPECT_NEAR(s.statusManager->money, before + 10000, 150);
  EXPECT_EQ(s.statusManager->penguinBankMasRewardLog, 1);
  EXPECT_FLOAT_EQ(s.statusManager->yokinTime, 0);
  ASSERT_TRUE(s.eventPop->isShown());
  EXPECT_DOUBLE_EQ(s.eventPop->moneySpecPrice, 10000);
}

TEST_F(PenguinBankMasVisit, DecliningEndsWithTheFarewell) {
  arrive();
  press(bank.penguinBankMasKakuninPop.get(), 2);
  b.frame(2);
  ASSERT_TRUE(s.eventPop->isShown());
  // A refusal ends in PenguinBankMasEvent1, whereas a withdrawal ends in PenguinBankMasEvent2 with
  // the amount paid.
  EXPECT_EQ(s.eventPop->eventNo, EventPop::EventNo::PenguinBankMasEvent1);
  press(s.eventPop.get(), 2);
  backOnBoard();
  EXPECT_DOUBLE_EQ(s.statusManager->yokin, 0);
}

// With no income the deposit button is greyed and a click that reaches it anyway does nothing;
// the player leaves by "no".
TEST_F(PenguinBankMasVisit, WithNoIncomeTheDepositButtonDoesNothing) {
  s.statusManager->spec = 0;
  arrive();
  PenguinBankMasKakuninPop* offer = bank.penguinBankMasKakuninPop.get();
  ASSERT_TRUE(offer->isShown());
  EXPECT_FALSE(offer->yesButton->gameObject().getComponent<engine::Button>()->interactable());
  const double before = s.statusManager->money;
  // Writing the bit directly passes by the greyed button, so the handler itself has to refuse. The
  // visit stays in state 2 with the offer open, and the second press can still decline.
  press(offer, 1);
  EXPECT_TRUE(offer->isShown());
  EXPECT_EQ(s.penguinBankMasEvent, 2);
  // Equality can be exact here: with an income of 0 nothing is added between the two readings.
  EXPECT_DOUBLE_EQ(s.statusManager->money, before);
  EXPECT_FLOAT_EQ(s.statusManager->yokinTime, 0);
  press(offer, 2);
  b.frame(2);
  press(s.eventPop.get(), 2);
  backOnBoard();
}

}  // namespace
