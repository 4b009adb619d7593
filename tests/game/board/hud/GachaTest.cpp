/*
 * Checks the capsule draw from the prize table up to the footer's button and the prize display.
 * GachaPrize is tested on its own first; the later tests run a whole board, where a tap is a bit
 * written to the footer's onButtonFlg and handled by the board's next frame. Results are read back
 * from the StatusManager singleton, the HUD objects and the captured log. The stock a GachaBoard
 * starts with decides what its first tap does: a full one opens the explanation, a smaller one
 * draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "board/hud/Footer.h"
#include "board/hud/GachaCapsule.h"
#include "board/hud/GachaPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/GachaPrize.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

// Counts over the whole captured log, so callers take a number beforehand and compare the
// difference. The clip is matched as a substring of the line.
int played(const char* clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

TEST(GachaPrize, EachBandPaysItsPrizeFromItsFirstRollToItsLast) {
  struct Case {
    int32_t r, amount;
    bool skill;
    int32_t itemNo;
    double value;
  } cases[] = {
      {0, 500, false, 0, 0},      {101, 500, false, 0, 0},       // outside the roll: nothing
      {1, 120, false, 51, 240},   {23, 1200, true, 51, 2400},    // money: spec x draw, the skill aside
      {24, 20, false, 52, 20},    {46, 80, false, 52, 80},       // hearts
      {24, 25, true, 52, 37.5},   {46, 80, true, 52, 120},       // hearts under the skill, untruncated
      {47, 20, false, 53, 20},    {69, 33, true, 53, 49.5},      // screws
      {70, 0, false, 54, 1},      {86, 0, true, 54, 1},          // one gunpowder
      {87, 0, false, 261, 1},     {88, 0, false, 261, 1},        // two rolls a ticket
      {89, 0, false, 262, 1},     {92, 0, false, 263, 1},  {93, 0, false, 264, 1},
      {96, 0, false, 265, 1},     {98, 0, false, 266, 1},  {99, 0, false, 267, 1},
      {100, 0, false, 267, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    // The third argument is 2 and tells in the money rows alone: 120 x 2 = 240 and 1200 x 2 =
    // 2400. Hearts and screws ignore it and take x 1.5 under the skill, so 33 gives 49.5. From
    // roll 70 on the amount of 0 has no effect and the value is 1.
    const GachaPrize p = GachaPrize::of(c.r, c.amount, 2, c.skill);
    EXPECT_EQ(p.itemNo, c.itemNo);
    EXPECT_DOUBLE_EQ(p.value, c.value);
  }
  engine::World world;
  // These draws are random, so ranges are checked rather than exact prizes. With a first argument
  // of 1 and the skill off, no factor stretches the bounds.
  for (int i = 0; i < 400; ++i) {
    const GachaPrize p = GachaPrize::draw(1, false);
    if (p.itemNo == 51) {
      ASSERT_GE(p.value, SM::TSUUKA_COIN_MONEY_SECOND_MIN);
      ASSERT_LE(p.value, SM::TSUUKA_COIN_MONEY_SECOND_MAX);
    } else if (p.itemNo == 52 || p.itemNo == 53) {
      ASSERT_GE(p.value, 20);
      ASSERT_LE(p.value, 80);
    } else {
      ASSERT_TRUE(p.itemNo == 54 || (p.itemNo >= 261 && p.itemNo <= 267)) << p.itemNo;
      ASSERT_EQ(p.value, 1);
    }
  }
}

/// The board with the tutorials done and `stock` draws, the destination popup closed.
struct GachaBoard {
  // The stock goes in through the fixture's callback, not after construction, because the footer's
  // arming depends on it from the start: a board given 2 is expected to be armed before any tap.
  explicit GachaBoard(int32_t stock)
      : b([stock](SM& st) {
          st.tutorialFlg = SM::TUTORIAL_END_ALL;
          st.gachaNum = stock;
          st.gachaInterval = 0;
        }) {
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
  }
  // Must stay the first member: s, f and capsule are references reached through it, and members
  // are initialised in the order they are declared.
  BoardFixture b;
  GameScene& s = *b.scene;
  Footer& f = *s.footer;
  GachaCapsule& capsule = *f.gachaCapsule;
  SM& st() { return *SM::Instance(); }
  // Replaces the whole flag word, dropping any other bit still pending, and runs exactly one
  // frame, so checks right after it see what the tap did in its own frame.
  void tap() {
    f.onButtonFlg = 0x80;
    b.frame();
  }
  /// Everything a draw can pay, summed.
  double purse() {
    // Folds the different currencies into one number that is compared with an earlier one to see
    // whether anything was paid. The weights set the kinds apart: 5 hearts and 2 screws give
    // 2,005,000.
    double items = 0;
    for (int32_t n = 261; n <= 267; ++n)
      items += st().items[static_cast<std::size_t>(n)];
    return st().money + st().heart * 1e3 + st().neji * 1e6 + st().kayaku * 1e9 + items * 1e12;
  }
  // An image without a sprite gives an empty name, so a comparison fails instead of dereferencing
  // null. The local s hides the scene member of the same name.
  std::string sprite(const engine::Ref<engine::Image>& i) {
    const engine::Sprite* s = i->sprite();
    return s ? s->name : "";
  }
};

TEST(Gacha, AFullStockFirstOpensTheExplanationItsCloseLeavesTapsUnarmedAndItsOkArmsThem) {
  GachaBoard g(SM::GACHA_NUM_MAX);
  GachaPop& pop = *g.s.gachaPop;
  EXPECT_FALSE(g.f.gachaTapOK);
  EXPECT_FALSE(g.f.gachaTapImage->gameObject().activeSelf());
  // Bits 1 and 4 both close the popup without arming the button. That is why the second pass, and
  // the tap after the loop, find the explanation opening again.
  for (int32_t closeBit : {1, 4}) {
    SCOPED_TRACE(closeBit);
    const double before = g.purse();
    g.tap();
    EXPECT_TRUE(pop.isShown());
    EXPECT_EQ(g.st().gachaNum, 3) << "no draw";
    EXPECT_EQ(g.purse(), before);
    g.b.seconds(0.5);
    const float glow = pop.gokou->transform().localEulerAngles().z;
    g.b.frame();
    // Adding 360 before the fmod handles the wrap: from 358 to 2 the difference is -356, which
    // becomes 4, and from 10 to 14 it is 364, which also becomes 4.
    EXPECT_NEAR(std::fmod(pop.gokou->transform().localEulerAngles().z - glow + 360, 360.0f), 4, 0.01f);
    pop.onButtonFlg = closeBit;
    g.b.frame();
    ASSERT_TRUE(g.b.h.until([&] { return !pop.isShown(); }, 60));
    EXPECT_FALSE(g.f.gachaTapOK);
  }
  g.tap();
  g.b.seconds(0.5);
  pop.onButtonFlg = 2;
  g.b.frame();
  EXPECT_TRUE(g.f.gachaTapOK);
  ASSERT_TRUE(g.b.h.until([&] { return !pop.isShown(); }, 60));
  // Armed: the tap hint bobs between -95 and -80 over the button, the bubble shows.
  EXPECT_TRUE(g.f.gachaFukidashi->gameObject().activeSelf());
  // Both start values lie outside the expected range on the far side, so the first sample replaces
  // them.
  float low = 0, high = -200;
  for (int i = 0; i < 60; ++i) {
    g.b.frame();
    const float y = g.f.gachaTapImage->gameObject().rectTransform()->anchoredPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_NEAR(low, -95, 1);
  EXPECT_NEAR(high, -80, 1);
  // Taken after arming, since the next tap no longer explains but draws, bringing the stock from 3
  // to 2.
  const double before = g.purse();
  g.tap();
  EXPECT_FALSE(pop.isShown());
  EXPECT_EQ(g.st().gachaNum, 2);
  EXPECT_NE(g.purse(), before) << "paid in the frame of the tap";
}

TEST(Gacha, WithDrawsUsedTheFirstTapDrawsPaysAtOnceAndATapDuringThePresentationIsDropped) {
  GachaBoard g(2);
  EXPECT_TRUE(g.f.gachaTapOK) << "armed at the start with the stock below three";
  EXPECT_EQ(g.f.gachaNumText->text(), "2");
  EXPECT_EQ(g.sprite(g.f.gachaBg), "カプセルボタンa");
  // Holds copies, the item counts included, so the payout can be measured against the old amounts
  // after StatusManager has changed.
  struct Purse {
    double money;
    int32_t heart, neji, kayaku;
    std::vector<int32_t> items;
  } before{g.st().money, g.st().heart, g.st().neji, g.st().kayaku, g.st().items};
  const int gachaSounds = played("カプセル_ガチャる");
  g.tap();
  EXPECT_FALSE(g.s.gachaPop->isShown());
  EXPECT_EQ(g.st().gachaNum, 1);
  EXPECT_EQ(g.st().gachaInterval, 0) << "the countdown waits for the last draw";
  g.b.frame();
  EXPECT_EQ(played("カプセル_ガチャる"), gachaSounds + 1);
  // The prize on show is the one in the purse.
  const int32_t item = g.f.gachaItemNo;
  const double value = g.f.gachaItemNum;
  // The prize is random, so the check follows whichever came up. Hearts and screws are credited as
  // whole numbers, hence the cast of the expected value.
  switch (item) {
    case 51: EXPECT_DOUBLE_EQ(g.st().money - before.money, value); break;
    case 52: EXPECT_EQ(g.st().heart - before.heart, static_cast<int32_t>(value)); break;
    case 53: EXPECT_EQ(g.st().neji - before.neji, static_cast<int32_t>(value)); break;
    case 54: EXPECT_EQ(g.st().kayaku - before.kayaku, 1); break;
    default:
      // The item number is used as an index just below, so a wrong one has to end the test here.
      ASSERT_GE(item, 261);
      ASSERT_LE(item, 267);
      EXPECT_EQ(g.st().items[static_cast<std::size_t>(item)] - before.items[static_cast<std::size_t>(item)], 1);
  }
  EXPECT_TRUE(g.capsule.gameObject().activeSelf());
  const double after = g.purse();
  g.tap();
  EXPECT_EQ(g.st().gachaNum, 1) << "dropped while the capsule shows";
  EXPECT_EQ(g.purse(), after);
  // The presentation ends by itself and the next tap draws the last one.
  ASSERT_TRUE(g.b.h.until([&] { return !g.capsule.gameObject().activeSelf(); }, 600));
  g.tap();
  EXPECT_EQ(g.st().gachaNum, 0);
  EXPECT_EQ(g.st().gachaInterval, SM::GACHA_INTERVAL_MAX);
}

TEST(Gacha, TheLastDrawStartsAFiveMinuteCountdownOnTheButtonAndItsEndRefillsThree) {
  GachaBoard g(1);
  g.tap();
  Footer& f = g.f;
  EXPECT_EQ(f.gachaNumText->text(), "5:00");
  // The time stands alone at x 0 while the unit text is hidden; once a count is shown with its
  // unit again, the number moves to -6.
  EXPECT_FLOAT_EQ(f.gachaNumText->gameObject().rectTransform()->anchoredPosition().x, 0);
  EXPECT_FALSE(f.gachaNumTaniText->gameObject().activeSelf());
  EXPECT_EQ(g.sprite(f.gachaBg), "カプセルボタンb");
  EXPECT_FALSE(f.gachaTapImage->gameObject().activeSelf());
  EXPECT_TRUE(f.gachaFukidashi->gameObject().activeSelf());
  // A little over one second, so that one whole tick has surely passed but not a second one.
  g.b.seconds(1.05);
  EXPECT_EQ(f.gachaNumText->text(), "4:59");
  // An empty stock ignores the tap, even after the presentation.
  ASSERT_TRUE(g.b.h.until([&] { return !g.capsule.gameObject().activeSelf(); }, 600));
  const double purse = g.purse();
  g.tap();
  EXPECT_EQ(g.purse(), purse);
  EXPECT_FALSE(g.s.gachaPop->isShown());
  // Shortens the wait instead of running five minutes: the first 1.05 s leaves 1 on the countdown,
  // the next brings it to 0 and the refill.
  g.st().gachaInterval = 2;
  g.b.seconds(1.05);
  EXPECT_EQ(g.st().gachaNum, 0) << "no refill while the countdown runs";
  g.b.seconds(1.05);
  EXPECT_EQ(g.st().gachaNum, SM::GACHA_NUM_MAX);
  EXPECT_EQ(f.gachaNumText->text(), "3");
  EXPECT_FLOAT_EQ(f.gachaNumText->gameObject().rectTransform()->anchoredPosition().x, -6);
  EXPECT_TRUE(f.gachaNumTaniText->gameObject().activeSelf());
  EXPECT_EQ(g.sprite(f.gachaBg), "カプセルボタンa");
  // A refill to three does not bring the explanation back, unlike a board that starts with three.
  EXPECT_TRUE(f.gachaTapImage->gameObject().activeSelf()) << "taps stay armed for the board's life";
}

TEST(Gacha, TheCapsuleFliesTwentyFiveFramesOpensAndThePrizeShowsForTwoSeconds) {
  GachaBoard g(2);
  Footer& f = g.f;
  GachaCapsule& c = g.capsule;
  // Starts the presentation with a fixed prize in place of a random one, so its text and icon are
  // known; the half heart shows the truncation.
  f.gachaStart(52, 37.5);
  // The pop-out: 0.4 s, then the flight from (33, -50) to (-60, -68).
  ASSERT_TRUE(g.b.h.until([&] { return c.moveFlg; }, 40));
  // The straight distance of the flight: 93 across and 18 down give the root of 8649 + 324 = 8973,
  // about 94.73.
  EXPECT_NEAR(c.disMax, 94.73f, 0.01f);
  const int pops = played("カプセル_ポンッとでる");
  int frames = 0;
  // The limit of 100 makes a capsule that never lands fail the frame count below rather than hang
  // the test.
  while (c.moveFlg && frames < 100) {
    g.b.frame();
    ++frames;
  }
  EXPECT_EQ(frames, 25);
  g.b.frame();
  EXPECT_EQ(played("カプセル_ポンッとでる"), pops + 1);
  const glm::vec3 p = c.transform().localPosition();
  EXPECT_NEAR(p.x, -60, 3);
  EXPECT_NEAR(p.y, -68, 3);
  // The halves open over 0.5 s, then the prize under its glow.
  ASSERT_TRUE(g.b.h.until([&] { return f.gachaGokou->gameObject().activeSelf(); }, 40));
  EXPECT_NEAR(c.capsuleTop->transform().localEulerAngles().z, 30, 0.5f);
  // The bottom half turns the other way: -30 degrees reads as 330.
  EXPECT_NEAR(c.capsuleBottom->transform().localEulerAngles().z, 330, 0.5f);
  EXPECT_EQ(f.gachaItemText1->text(), "+37") << "the hearts credited, truncated";
  EXPECT_FALSE(f.gachaItemText2->gameObject().activeSelf());
  EXPECT_EQ(f.gachaItemImage->sprite()->name, "アイテムポップ用アイコン_ハート");
  g.b.seconds(1);
  EXPECT_NEAR(f.gachaItemImage->transform().localScale().x, 1, 0.01f);
  const float glow = f.gachaGokou->transform().localEulerAngles().z;
  g.b.frame();
  EXPECT_NEAR(std::fmod(f.gachaGokou->transform().localEulerAngles().z - glow + 360, 360.0f), 4, 0.01f);
  ASSERT_TRUE(g.b.h.until([&] { return !c.gameObject().activeSelf(); }, 150));
  EXPECT_FALSE(f.gachaGokou->gameObject().activeSelf());
  EXPECT_FALSE(f.gachaItemImage->gameObject().activeSelf());
  EXPECT_FALSE(f.gachaItemTextObject->activeSelf());
}

TEST(Gacha, ThePrizeDisplayShowsMoneyInThreeTextsTicketsAtSevenTenthsAndTheGunpowderTicketWhole) {
  GachaBoard g(2);
  Footer& f = g.f;
  struct Case {
    int32_t itemNo;
    double value;
    const char* text1;
    float x, scale;
    bool money;
  } cases[] = {
      {51, 1234.5, "+1.", -41, 1, true},
      {54, 1, "+1", -20, 1, false},
      {261, 1, "+1", -20, 0.7f, false},
      {266, 1, "+1", -20, 0.7f, false},
      {267, 1, "+1", -20, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemNo);
    // Sets the prize fields by hand and calls capsuleOpen directly, so every row is displayed
    // without a draw or a flight.
    f.gachaItemNo = c.itemNo;
    f.gachaItemNum = c.value;
    f.capsuleOpen();
    // Compares just the leading characters, as many as the expected text has.
    EXPECT_EQ(f.gachaItemText1->text().substr(0, std::string(c.text1).size()), c.text1);
    EXPECT_FLOAT_EQ(f.gachaItemText1->gameObject().rectTransform()->anchoredPosition().x, c.x);
    EXPECT_EQ(f.gachaItemText2->gameObject().activeSelf(), c.money);
    EXPECT_EQ(f.gachaItemText3->gameObject().activeSelf(), c.money);
    const engine::Sprite* s = f.gachaItemImage->sprite();
    ASSERT_NE(s, nullptr);
    // The expected width comes from the sprite's own size, so a sprite 100 wide would show a
    // ticket at 70 and item 267 at 100.
    EXPECT_NEAR(f.gachaItemImage->gameObject().rectTransform()->size().x, s->size.x * c.scale, 0.01f);
  }
  f.gachaUpdate();
}

}  // namespace
