/*
 * Plays the three events a "?" square can draw: the merchant's loan, the two boxes and the choice
 * of presents. The fixture redraws until the wanted event is queued, answers popups by setting
 * their button bits, and runs frames until a condition or an event number is reached. Money,
 * income and the first-time flags live in StatusManager, so the tests fix them before the draw and
 * compare exact sums afterwards. Random outcomes are either guaranteed by a flag, overwritten once
 * drawn, or checked against a range. A last test renders the announcement popups and counts their
 * lines of text.
 */
#include <functional>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/BoardPop.h"
#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/EventPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/CoinHeartNejiMasEventObject.h"
#include "board/world/CoinHeartNejiMasPenguin.h"
#include "board/world/MasCoin.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinMoneyEventObject.h"
#include "board/world/TakaraBigSmallEventObject.h"
#include "board/world/TakaraBigSmallPenguin.h"
#include "board/world/Train1.h"
#include "data/StatusManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"

namespace {

using EventNo = EventPop::EventNo;

// A board whose "?" square drew the wanted event (the draw is retried until it does).
class ChanceEventsTest : public testing::Test {
 protected:
  // Must stay the first member: s and st are references into its scene, and members are
  // initialised in the order they are declared.
  BoardFixture b;
  GameScene& s = *b.scene;
  StatusManager& st = *b.scene->statusManager;

  // Event 1 is the merchant, 2 the boxes, and any other number the presents. The result is a
  // reference to the flag that the board reads to open the popup.
  bool& queued(int32_t event) {
    return event == 1 ? s.penguinMoneyEventPopOpenFlg
                      : event == 2 ? s.takaraBigSmallEventPopOpenFlg : s.coinHeartNejiMasPopOpenFlg;
  }
  void draw(int32_t event) {
    for (int i = 0; i < 200 && !queued(event); ++i) {
      // A draw that picked another event leaves that flag up. It is cleared before the next try,
      // or two popups would be queued at once.
      s.penguinMoneyEventPopOpenFlg = s.takaraBigSmallEventPopOpenFlg = s.coinHeartNejiMasPopOpenFlg = false;
      s.hatenaEventStart();
    }
    ASSERT_TRUE(queued(event));
    b.frame();
  }
  // Runs frames until `done` (at most `seconds`).
  bool until(const std::function<bool()>& done, double seconds = 30) {
    // The condition is tested before each frame, so one that already holds costs no time. The last
    // test after the loop still accepts a condition met on the final frame.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
      b.frame();
    return done();
  }
  // Waits until the popup is both shown and accepting buttons, then sets the bits as a tap would
  // and runs one frame for the board to act on them. Several bits together stand for buttons hit
  // in the same frame.
  template <class T>
  void press(const engine::Ref<T>& pop, int32_t bits) {
    ASSERT_TRUE(until([&] { return pop->isShown() && pop->buttonEnable; }));
    pop->onButtonFlg = bits;
    b.frame();
  }
  // The common end of an event: the board is no longer busy, and header, footer and camera answer
  // the player again.
  void backOnTheBoard() {
    b.frame();  // the busy flag is recomputed at the start of a frame
    EXPECT_FALSE(s.ensyutsuFlg);
    EXPECT_TRUE(s.header->buttonEnable);
    EXPECT_TRUE(s.footer->buttonEnable);
    EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  }
};

TEST(PenguinMoneyEvent, TheFirstOutcomeIsAlwaysASuccessLaterOnesTwoInThree) {
  BoardFixture b;
  GameScene& s = *b.scene;
  // With the flag at 0 even roll 0 succeeds. With any other value tried here roll 0 fails, while 1
  // and 2 succeed. Either way the call leaves the flag at 1, so the guarantee works once.
  struct Case {
    int32_t flg, roll;
    bool ok;
  } cases[] = {{0, 0, true}, {0, 2, true}, {1, 0, false}, {1, 1, true}, {1, 2, true}, {2, 0, false}};
  for (const Case& c : cases) {
    s.statusManager->penguinMoneyFlg = c.flg;
    EXPECT_EQ(s.penguinMoneyEventOutcome(c.roll), c.ok) << c.flg << " " << c.roll;
    EXPECT_EQ(s.statusManager->penguinMoneyFlg, 1);
  }
}

// The loan is half the money at the stop; paying it back pays three times on success, half on a
// failure (forced here on the merchant's way back), nothing of nothing.
TEST_F(ChanceEventsTest, TheMerchantsMoney) {
  // From 1000 the loan is 500, leaving 500. Success adds 3 x 500 for 2000, failure adds 250 for
  // 750.
  struct Case {
    double money;
    bool ok;
    double asked, afterPaying, end;
  } cases[] = {{1000, true, 500, 500, 2000}, {1000, false, 500, 500, 750}, {0, true, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << (c.ok ? " ok" : " failed"));
    st.money = c.money;
    // No income per second, so the sums can be compared exactly however many frames pass.
    st.spec = 0;
    st.penguinMoneyFlg = 0;
    draw(1);
    EXPECT_DOUBLE_EQ(s.penguinMoneyEventPrice, c.asked);
    st.money += 300;  // income before the player answers does not change the loan
    press(s.penguinMoneyEventPop, 1);
    ASSERT_EQ(s.penguinMoneyEvent, 1);
    EXPECT_TRUE(s.penguinMoneyEventObject->gameObject().activeSelf());
    ASSERT_TRUE(until([&] { return s.eventPop->isShown(); }));
    EXPECT_EQ(s.eventPop->eventNo, EventNo::PenguinMoneyEvent1);
    EXPECT_DOUBLE_EQ(s.eventPop->moneySpecPrice, c.asked);
    // Takes the extra income out again, so the later sums follow from the case's starting money
    // alone.
    st.money -= 300;
    press(s.eventPop, 1);
    EXPECT_DOUBLE_EQ(st.money, c.afterPaying);
    ASSERT_TRUE(until([&] { return s.penguinMoneyEvent == 15; }));
    EXPECT_EQ(st.penguinMoneyFlg, 1) << "the guarantee is used up by the draw";
    EXPECT_TRUE(s.penguinMoneyEventObject->okFlg) << "the first business succeeds";
    // Overwritten only now, because the draw has been made by step 15 and would replace an earlier
    // value; the payment at step 17 then follows the forced result.
    s.penguinMoneyEventObject->okFlg = c.ok;
    ASSERT_TRUE(until([&] { return s.penguinMoneyEvent == 17; }));
    EXPECT_EQ(s.eventPop->eventNo, c.ok ? EventNo::PenguinMoneyEvent2 : EventNo::PenguinMoneyEvent3);
    EXPECT_DOUBLE_EQ(st.money, c.end);
    press(s.eventPop, 2);
    ASSERT_TRUE(until([&] { return s.penguinMoneyEvent == 0; }));
    EXPECT_FALSE(s.penguinMoneyEventObject->gameObject().activeSelf());
    backOnTheBoard();
  }
}

// A refused merchant walks off and vanishes at his end point; the message follows 2 s after he
// sets off, nothing is paid, and the next merchant still has the first-event guarantee.
TEST_F(ChanceEventsTest, ARefusalCostsNothingAndKeepsTheGuarantee) {
  st.money = 800;
  st.spec = 0;
  st.penguinMoneyFlg = 0;
  draw(1);
  press(s.penguinMoneyEventPop, 1);
  // Bit 2 declines the loan where bit 1 accepted it, and the event continues at 21 instead of the
  // business steps.
  press(s.eventPop, 2);
  ASSERT_EQ(s.penguinMoneyEvent, 21);
  Penguin& merchant = *s.penguinMoneyEventObject->penguin;
  ASSERT_TRUE(until([&] { return s.penguinMoneyEvent == 22; }));
  EXPECT_TRUE(merchant.eventFlg);
  EXPECT_EQ(merchant.state, Penguin::State::Syobon);
  // 1.9 s and then 0.2 s bracket the 2 s delay: too early a message fails the first check, too
  // late a one the second.
  b.seconds(1.9);
  EXPECT_FALSE(s.eventPop->isShown());
  b.seconds(0.2);
  EXPECT_TRUE(s.eventPop->isShown());
  EXPECT_EQ(s.eventPop->eventNo, EventNo::PenguinMoneyEvent4);
  // Waited for while the message is still open, so his walk must go on behind it.
  ASSERT_TRUE(until([&] { return !merchant.gameObject().activeSelf(); }));
  press(s.eventPop, 2);
  ASSERT_TRUE(until([&] { return s.penguinMoneyEvent == 0; }));
  EXPECT_DOUBLE_EQ(st.money, 800);
  EXPECT_EQ(st.penguinMoneyFlg, 0);
  backOnTheBoard();
}

TEST_F(ChanceEventsTest, TheBoxesStopAtTheChoiceAndTheFirstOneAlwaysWins) {
  // Flag 0 makes the first prize certain, and the draw turns it to 1.
  st.takaraBigSmallFlg = 0;
  st.spec = 10;
  draw(2);
  press(s.takaraBigSmallEventPop, 1);
  st.spec = 0;  // the prize is drawn: no income from here on
  const double before = st.money;
  ASSERT_EQ(s.takaraBigSmallEvent, 1);
  EXPECT_TRUE(s.takaraBigSmallEventAtariFlg);
  EXPECT_EQ(st.takaraBigSmallFlg, 1);
  // The prize scales with the income at the draw: 10 x 3600 = 36000 up to 10 x 7200 = 72000.
  EXPECT_GE(s.takaraBigSmallEventPrice, 36000);
  EXPECT_LE(s.takaraBigSmallEventPrice, 72000);
  TakaraBigSmallEventObject& o = *s.takaraBigSmallEventObject;
  engine::Transform& big = o.takaraBig->transform();
  engine::Transform& small = o.takaraSmall->transform();
  const float spun = big.localEulerAngles().y;
  b.frame();
  EXPECT_NE(big.localEulerAngles().y, spun) << "spinning while the player chooses";
  EXPECT_EQ(o.takaraBigSmallPenguin->state, Penguin::State::Uranai);
  // Both boxes at once: the small one.
  press(s.takaraBigSmallEventKakuninPop, 2);
  b.frame(2);
  EXPECT_TRUE(o.takaraSmallOpenFlg);
  EXPECT_FALSE(o.takaraBigOpenFlg);
  EXPECT_EQ(o.takaraBigSmallPenguin->state, Penguin::State::UranaiSmall);
  // For half a second after the choice both boxes must stand square to the front, not only the
  // chosen one.
  for (int i = 0; i < 30; ++i) {
    b.frame();
    ASSERT_NEAR(big.localEulerAngles().y, 0, 1e-3f);
    ASSERT_NEAR(small.localEulerAngles().y, 0, 1e-3f);
  }
  EXPECT_NEAR(small.localScale().x, 0.7f, 1e-4f) << "the shake starts a second after the choice";
  // About 0.55 s have passed since the choice, so this lands near 1.15 s, just inside the shake.
  b.seconds(0.6);
  EXPECT_NE(small.localScale().x, 0.7f);
  ASSERT_TRUE(until([&] { return s.takaraBigSmallEvent == 32; }, 5));
  EXPECT_EQ(s.eventPop->eventNo, EventNo::TakaraBigSmallEvent1);
  EXPECT_DOUBLE_EQ(s.eventPop->moneySpecPrice, s.takaraBigSmallEventPrice);
  EXPECT_DOUBLE_EQ(st.money, before + s.takaraBigSmallEventPrice);
  EXPECT_EQ(o.takaraBigSmallPenguin->state, Penguin::State::Hakusyu);
  EXPECT_NEAR(o.takaraSmallFuta->transform().localEulerAngles().x, 270, 0.5f) << "the lid stands open";
  press(s.eventPop, 2);
  ASSERT_TRUE(until([&] { return s.takaraBigSmallEvent == 0; }));
  EXPECT_FALSE(o.gameObject().activeSelf());
  backOnTheBoard();
}

TEST_F(ChanceEventsTest, BothBoxesAtOnceChooseTheBigOneAndAnEmptyBoxPaysNothing) {
  st.takaraBigSmallFlg = 1;
  st.spec = 0;
  draw(2);
  press(s.takaraBigSmallEventPop, 1);
  // The scene and the event object each keep their own copy of the result, so both are set to a
  // loss; changing one would leave the staging and the payment at odds.
  s.takaraBigSmallEventAtariFlg = s.takaraBigSmallEventObject->takaraBigSmallEventAtariFlg = false;
  const double before = st.money;
  // With both bits set the big box is expected to win, so the bits must be tested in that order.
  press(s.takaraBigSmallEventKakuninPop, 1 | 2);
  b.frame();
  EXPECT_TRUE(s.takaraBigSmallEventObject->takaraBigOpenFlg);
  ASSERT_TRUE(until([&] { return s.takaraBigSmallEvent == 32; }, 5));
  EXPECT_EQ(s.eventPop->eventNo, EventNo::TakaraBigSmallEvent2);
  EXPECT_DOUBLE_EQ(st.money, before);
  EXPECT_EQ(s.takaraBigSmallEventObject->takaraBigSmallPenguin->state, Penguin::State::Syobon);
  press(s.eventPop, 2);
  ASSERT_TRUE(until([&] { return s.takaraBigSmallEvent == 0; }));
}

TEST(CoinHeartNejiMasKakuninPop, TheSkillAddsHalfAgainCutTowardZero) {
  // The odd draws show the cut: 81 x 1.5 = 121.5 is offered as 121, and 149 x 1.5 = 223.5 as 223.
  struct Case {
    int32_t drawn;
    bool skill;
    int32_t offered;
  } cases[] = {{81, false, 81}, {81, true, 121}, {80, true, 120}, {150, true, 225}, {149, true, 223}};
  for (const Case& c : cases)
    EXPECT_EQ(CoinHeartNejiMasKakuninPop::skillBairitsu(c.drawn, c.skill), c.offered) << c.drawn << " " << c.skill;
}

// The offers are drawn when the popup opens; the chosen one is paid as shown, through the capped
// add, even when the skill has ended in between; the present is handed over and destroyed at the end.
TEST_F(ChanceEventsTest, TheChosenPresentIsPaidAsOffered) {
  struct Case {
    // Hearts answer to bit 2, neji to bit 4 and money to bit 1, which wins when all three are set.
    int32_t bits, item;
  } cases[] = {{2, 52}, {4, 53}, {1 | 2 | 4, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    st.spec = 100;
    st.skillNejiHeartTime = 30;
    // Close enough to the limit that even the smallest offer passes it: 9950 + 120 = 10070, held
    // at 9999.
    st.heart = st.neji = 9950;
    draw(3);
    press(s.coinHeartNejiMasPop, 1);
    ASSERT_EQ(s.coinHeartNejiMasEvent, 1);
    EXPECT_TRUE(s.header->gameObject().activeSelf()) << "the header stays";
    ASSERT_TRUE(until([&] { return s.coinHeartNejiMasKakuninPop->isShown(); }));
    // A reference, not a copy: the amounts are read again after the popup has been answered, so it
    // must keep them unchanged until the payout.
    const CoinHeartNejiMasKakuninPop& offer = *s.coinHeartNejiMasKakuninPop;
    EXPECT_GE(offer.getMoney, 100.0 * 1800);
    EXPECT_LE(offer.getMoney, 100.0 * 3600);
    // The skill is running when the offers are drawn, so the limits are 80 and 150 with half
    // added: 120 and 225.
    for (int32_t n : {offer.getHeart, offer.getNeji}) {
      EXPECT_GE(n, 120);
      EXPECT_LE(n, 225);
    }
    st.spec = 0;  // the offers are drawn: no income from here on
    const double money = st.money;
    press(s.coinHeartNejiMasKakuninPop, c.bits);
    EXPECT_EQ(s.coinHeartNejiMasEventItemNo, c.item);
    // Ends the skill between choice and payout. Working the amount out again at the payout would
    // then give less than was offered.
    st.skillNejiHeartTime = 0;
    CoinHeartNejiMasPenguin& giver = *s.coinHeartNejiMasEventObject->coinHeartNejiMasPenguin;
    ASSERT_TRUE(until([&] { return s.coinHeartNejiMasEvent == 4; }, 3));
    EXPECT_EQ(giver.state, Penguin::State::ForYou);
    ASSERT_TRUE(giver.present);
    EXPECT_FALSE(giver.present->gameObject().activeSelf()) << "hidden until the hand-over shows it";
    b.seconds(1);
    EXPECT_TRUE(giver.present->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(st.money, money) << "nothing granted before the present's popup";
    ASSERT_TRUE(until([&] { return s.coinHeartNejiMasKanryouPop->isShown(); }, 6));
    if (c.item == 51) {
      EXPECT_DOUBLE_EQ(st.money, money + offer.getMoney);
    }
    if (c.item == 52) {
      EXPECT_EQ(st.heart, 9999);
    }
    if (c.item == 53) {
      EXPECT_EQ(st.neji, 9999);
    }
    // The popup names the full offer even where the cap let only 49 of it through.
    const std::string shown = s.coinHeartNejiMasKanryouPop->moneyText1->text();
    if (c.item == 52) {
      EXPECT_EQ(shown, std::to_string(offer.getHeart));
    }
    if (c.item == 53) {
      EXPECT_EQ(shown, std::to_string(offer.getNeji));
    }
    press(s.coinHeartNejiMasKanryouPop, 1);
    ASSERT_TRUE(until([&] { return s.coinHeartNejiMasEvent == 0; }));
    // The present is a separate object made for this event; once it is destroyed the reference
    // tests as empty.
    EXPECT_FALSE(giver.present);
    EXPECT_FALSE(s.coinHeartNejiMasEventObject->gameObject().activeSelf());
    backOnTheBoard();
  }
}

}  // namespace

// The three announcements of a "?" square each say their message on its own two lines: no word
// runs past the text's box onto a third.
TEST(ChanceEventPops, EachAnnouncementFitsItsTwoLines) {
  BoardFixture b;
  GameScene& s = *b.scene;
  engine::RenderSystem& render = b.h.world().module<engine::RenderSystem>();
  ASSERT_TRUE(render.open("chancePops", 640, 1120, true));
  // Cast to the shared base so that three different popup types fit in one list.
  const auto pops = {static_cast<BoardPop*>(s.penguinMoneyEventPop.get()),
                     static_cast<BoardPop*>(s.takaraBigSmallEventPop.get()),
                     static_cast<BoardPop*>(s.coinHeartNejiMasPop.get())};
  for (BoardPop* pop : pops) {
    SCOPED_TRACE(pop->gameObject().name());
    pop->open();
    b.seconds(0.6);
    render.render();
    const engine::Bitmap shot = render.capture();
    // The message's box: 480 x 84 about stage (0, -54), pixels 80..560 by 572..656, and room for a
    // line more either side, short of the button; a line of text is a band of rows of dark ink.
    int lines = 0;
    bool inLine = false;
    // Rows count down from the top with stage height 0 at row 560, so the centre at -54 is row 614
    // and the box reaches 42 either way.
    for (int y = 550; y < 680; ++y) {
      bool ink = false;
      for (int x = 80; x < 560 && !ink; ++x) {
        const engine::Color p = shot.at(x, y);
        ink = p.r < 0.35f && p.g < 0.35f && p.b < 0.45f;
      }
      // Adds one only where ink begins after a blank row, so a band counts once however tall it
      // is.
      lines += ink && !inLine;
      inLine = ink;
    }
    EXPECT_EQ(lines, 2);
    // Closed and given time to go before the next one opens, so that no ink of this message is
    // left in the next picture.
    pop->close();
    b.seconds(0.6);
  }
}
