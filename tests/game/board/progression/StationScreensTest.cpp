/*
 * Covers station progress from the bare rules to the screens: StationRules and the hold timer are
 * called directly, then the list, the detail popup and the confirmations run on a full board. Each
 * board test sets levels, ranks, money and the step in StatusManager through the fixture's hook,
 * opens a screen and compares its widgets with prices from the master data. Presses are made
 * either by setting onButtonFlg or, where timing and travel matter, by a Finger that touches the
 * button's centre. Many waits are slightly over one second because the screens follow the money on
 * a one-second refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "app/WritingStyle.h"
#include "board/hud/Footer.h"
#include "board/hud/UILayerController.h"
#include "board/progression/StationArt.h"
#include "board/progression/StationChild.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/progression/StationRules.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/progression/StationZouchikuPop.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "engine/ads/Analytics.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

using SM = StatusManager;

// Counts the captured log lines that mention both a playback and the clip. The log may already
// hold earlier sounds, so callers compare the count before and after an action.
int played(const std::string& clip) {
  int n = 0;
  for (const std::string& line : engine::Log::captured())
    n += line.find("audio play") != std::string::npos && line.find(clip) != std::string::npos;
  return n;
}

const StationData& data(int32_t n) {
  return *Pro::Instance()->stationDatas[static_cast<std::size_t>(n)];
}

std::string sprite(const engine::Ref<engine::Image>& image) {
  return StationArt::spriteName(image.get());
}

// Asks for activeInHierarchy, so a widget inside a closed screen or a hidden row counts as not
// shown even if its own flag is on. Null counts as not shown too. The other overloads lead to the
// same question for objects and references.
bool shown(const engine::Component* c) {
  return c && c->gameObject().activeInHierarchy();
}
bool shown(const engine::GameObject* g) {
  return g && g->activeInHierarchy();
}
template <class T>
bool shown(const engine::Ref<T>& c) {
  return shown(c.get());
}

std::string textOf(const engine::Ref<engine::Text>& t) {
  return t ? t->text() : "";
}

StationList& list(BoardFixture& b) {
  return *b.scene->uiLayerController->stationList;
}

/// The list opened from the footer's button.
void openList(BoardFixture& b) {
  b.scene->footer->onButtonFlg = 8;
  b.seconds(0.6);
  // A failed ASSERT leaves only this helper, not the calling test, which is why callers check the
  // row they fetch before using it.
  ASSERT_TRUE(shown(&list(b)));
}

/// The row bound to station n (the list must be open).
StationChild* row(BoardFixture& b, int32_t n) {
  // Rows beyond the station range stay bound to their number but are inactive, so the index alone
  // is not enough; the result is null if no active row matches.
  for (const auto& node : list(b).stationListNodes)
    if (node && node->index == n && node->gameObject().activeSelf()) return node->stationChild.get();
  return nullptr;
}

// A board whose stations 1 to 3 stand as given, with money.
struct Stations {
  // Each pair is level then rank, with level -1 for locked, 0 for condition met and 1 or more for
  // built.
  std::vector<std::pair<int32_t, int32_t>> levelRank;  // for stations 1, 2, 3
  double money = 0;
  // Which step the level-up button uses: 0, 1 and 2 stand for 1, 5 and 10 levels.
  int32_t step = 0;
  void operator()(SM& s) const {
    for (std::size_t i = 0; i < levelRank.size(); ++i) {
      // Station numbers start at 1, so the first pair belongs to entry 1 of the status arrays.
      // Stations without a pair keep what the fixture gave them.
      s.stationLevels[i + 1] = levelRank[i].first;
      s.stationRanks[i + 1] = levelRank[i].second;
    }
    s.money = money;
    s.stationLvupx10SelectFlg = step;
  }
};

}  // namespace

TEST(StationRules, StepsThresholdsLevelsLeftAndTheBar) {
  EXPECT_EQ(StationRules::lvupStep(0), 1);
  EXPECT_EQ(StationRules::lvupStep(1), 5);
  EXPECT_EQ(StationRules::lvupStep(2), 10);
  EXPECT_EQ(StationRules::lvupStep(3), 0);
  EXPECT_EQ(StationRules::nextSelectFlg(2), 0);
  // Ranks 1 to 4 end at 200 times the rank, and an extension is due when level plus step goes past
  // that: 199 + 1 is not enough, 191 + 10 = 201 is. The levels left run to the first level past
  // the end, so 205 at rank 2 gives 401 - 205 = 196. Rank 5 has no extension and counts to 999, so
  // 990 leaves 9. A level already past its rank's end, 210 at rank 1, gives 0 and not a negative
  // count.
  struct Case {
    int32_t level, rank, step;
    bool extension;
    int32_t left;
    const char* words;
  } cases[] = {
      {199, 1, 1, false, 2, "で増築"}, {200, 1, 1, true, 1, "で増築"},  {191, 1, 10, true, 10, "で増築"},
      {205, 2, 1, false, 196, "で増築"}, {599, 3, 5, true, 2, "で増築"}, {990, 5, 10, false, 9, "でMAX"},
      {999, 5, 1, false, 0, "でMAX"},  {210, 1, 1, true, 0, "で増築"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " rank " << c.rank << " step " << c.step);
    EXPECT_EQ(StationRules::reachesExtension(c.level, c.rank, c.step), c.extension);
    const auto left = StationRules::levelsLeft(c.level, c.rank);
    EXPECT_EQ(left.count, c.left);
    EXPECT_EQ(left.words, c.words);
  }
  // Rank 2 covers levels 201 to 400, so level 205 is 4 steps into a span of 199. The last level of
  // a rank fills the bar, and rank 0 has no bar value at all.
  EXPECT_FLOAT_EQ(*StationRules::expBarFill(205, 2), 4.0f / 199.0f);
  EXPECT_FLOAT_EQ(*StationRules::expBarFill(200, 1), 1.0f);
  EXPECT_FLOAT_EQ(*StationRules::expBarFill(999, 5), 1.0f);
  EXPECT_FALSE(StationRules::expBarFill(500, 0).has_value());
  EXPECT_EQ(StationRules::analyticsName(3, ": RANK1"), "StationNo03: RANK1");
  EXPECT_EQ(StationRules::analyticsName(12, ": RANK1"), "StationNo12: RANK1");
}

// The hold fires at 0.3 s, then every 0.15 s from the frame of the previous firing, once a frame.
TEST(StationRules, AHoldOfOneSecondFiresFiveTimes) {
  // The hold object keeps references to these three variables and changes them as it steps, so its
  // state lives with the caller; that is how the stop below can be read back from down.
  int32_t down = 1, keizokuFlg = 0;
  int64_t keizoku = 0;
  const StationLvupHold hold{down, keizoku, keizokuFlg};
  std::vector<double> fired;
  // Turns a frame number into wall clock ticks at 60 frames a second, so frame 18 is 0.3 s.
  const auto at = [](int f) { return f * engine::WallClock::kTicksPerSecond / 60; };
  for (int f = 1; f <= 60; ++f)
    if (hold.step(at(f), false)) fired.push_back(f / 60.0);
  ASSERT_EQ(fired.size(), 5u);
  const double expected[] = {0.3, 0.45, 0.6, 0.75, 0.9};
  // Each wait is measured from the frame that last fired, so rounding up to whole frames can add
  // up; the tolerance is one and a half frames.
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(fired[i], expected[i], 1.5 / 60);
  EXPECT_FALSE(hold.step(at(100), true));
  EXPECT_EQ(down, 0) << "a stop ends the hold";
}

TEST(StationList, RowsShowTheirStationByStateRankLevelStepAndMoney) {
  struct Case {
    const char* name;
    int32_t level, rank, step;
    bool rich;
    const char* button;
    const char* left;
    const char* words;
    float bar;
    bool badge;
  } cases[] = {
      {"rank 1 at 199, x1", 199, 1, 0, true, "リスト画面_整備ボタンa", "2", "で増築", 198.0f / 199, false},
      {"rank 1 at 200, x1", 200, 1, 0, true, "リスト画面_増築ボタンa", "1", "で増築", 1, false},
      {"rank 1 at 200, poor", 200, 1, 0, false, "リスト画面_増築ボタンc", "1", "で増築", 1, false},
      {"rank 1 at 191, x10", 191, 1, 2, true, "リスト画面_増築ボタンa", "10", "で増築", 190.0f / 199, true},
      {"rank 2 at 205", 205, 2, 0, true, "リスト画面_整備ボタンa", "196", "で増築", 4.0f / 199, false},
      {"rank 5 at 990, x10", 990, 5, 2, true, "リスト画面_整備ボタンa", "9", "でMAX", 189.0f / 198, true},
      {"rank 5 at 999", 999, 5, 1, true, "", "0", "でMAX", 1, false},
  };
  // Two examples of how the columns follow from the rules: at 191 with x10 the step reaches 201,
  // past the end of rank 1, so the button is the extension one, with 10 levels left and a bar of
  // 190/199. At rank 5 and 990 the same step gives a plain level-up, 9 levels left and a bar of
  // (990 - 801) / (999 - 801).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture b([&](SM& s) {
      s.stationLevels[1] = c.level;
      s.stationRanks[1] = c.rank;
      s.stationLvupx10SelectFlg = c.step;
    });
    SM& sm = *SM::Instance();
    // The price comes from the master data, so the money is set after the board exists but before
    // the list opens and draws its rows. Half the price or twice the price keeps a little income
    // from tipping the result.
    const double lvupPrice = data(1).getLvupPrice(c.level);
    sm.money = c.rich ? lvupPrice * 2 + 1 : lvupPrice * 0.5;
    openList(b);
    StationChild* r = row(b, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(textOf(r->nameText), "1. " + data(1).name());
    EXPECT_TRUE(shown(r->kaihou));
    EXPECT_EQ(textOf(r->nextRankLevelText2), c.left);
    EXPECT_EQ(textOf(r->nextRankLevelText3), c.words);
    EXPECT_FLOAT_EQ(r->expBar->fillAmount(), c.bar);
    EXPECT_EQ(shown(r->stationLvupx10SelectImage), c.badge);
    EXPECT_EQ(textOf(r->lvText), std::to_string(c.level));
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(shown(r->stars[static_cast<std::size_t>(k)]), c.rank >= k + 1);
    // An empty picture name marks the maximum level: button and price must both be gone, and there
    // is nothing further to compare.
    if (c.button[0] == 0) {
      EXPECT_FALSE(shown(r->zouchikuButton));
      EXPECT_FALSE(shown(r->zouchikuPriceText1));
      continue;
    }
    EXPECT_EQ(sprite(r->zouchikuButton), c.button);
    EXPECT_EQ(StationArt::enabled(r->zouchikuButton), c.rich);
    EXPECT_EQ(textOf(r->zouchikuPriceText1), WritingStyle::convertMoneyStyleArray(lvupPrice, true)[0]);
  }
}

TEST(StationList, LockedAndConditionMetRowsAndTheirButtonsFollowTheMoney) {
  // One station of each kind: the first is built, the second has its condition met, the third is
  // locked.
  BoardFixture b(Stations{{{1, 1}, {0, 0}, {-1, 0}}, 0});
  SM& sm = *SM::Instance();
  const double build = data(2).getLvupPrice(0);
  // Short of the price by more than the income of the seconds the test runs.
  sm.money = build * 0.5;
  openList(b);
  StationChild* met = row(b, 2);
  StationChild* locked = row(b, 3);
  ASSERT_NE(met, nullptr);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(shown(locked->mikaihou));
  EXPECT_FALSE(shown(locked->kaihou));
  EXPECT_EQ(locked->nameText->color(), engine::Color::rgb255(75, 47, 19, 255));
  EXPECT_EQ(sprite(locked->thumbnailButton), "駅アイコン枠b");
  EXPECT_FALSE(StationArt::enabled(locked->thumbnailButton));
  EXPECT_EQ(sprite(locked->stationImage), "各駅のアイコン3b");

  EXPECT_TRUE(shown(met->kaihouJoukenTassei));
  EXPECT_EQ(sprite(met->stationImage), "各駅のアイコン2a");
  EXPECT_EQ(sprite(met->penguinImage), "ペンギンアイコン_2");
  EXPECT_EQ(textOf(met->kaihouPriceText1), WritingStyle::convertMoneyStyleArray(build, true)[0]);
  EXPECT_EQ(sprite(met->kaihouButton), "リスト画面_建設ボタンb");
  EXPECT_FALSE(StationArt::enabled(met->kaihouButton));
  // Exactly the price is enough to build, and the income of the next second can only add to it.
  // The wait of 1.1 s is sure to span one refresh.
  sm.money = build;
  b.seconds(1.1);
  EXPECT_EQ(sprite(met->kaihouButton), "リスト画面_建設ボタンa") << "the one-second refresh follows the money";
  EXPECT_TRUE(StationArt::enabled(met->kaihouButton));
}

TEST(StationList, RowsBeyondTheRangeHideAndComeBackWhenTheRangeGrows) {
  BoardFixture b;
  SM& sm = *SM::Instance();
  openList(b);
  const int32_t range = sm.stationListRange;
  ASSERT_LT(range, 7);
  // Rows bound beyond the range are hidden.
  for (const auto& node : list(b).stationListNodes)
    if (node) {
      EXPECT_EQ(node->gameObject().activeSelf(), node->index <= range) << node->index;
    }
  // The range grows (as clearing an obstacle makes it): the next binding shows the row again.
  StationListNode* beyond = nullptr;
  for (const auto& node : list(b).stationListNodes)
    if (node && node->index == range + 1) beyond = node.get();
  ASSERT_NE(beyond, nullptr);
  sm.stationListRange = range + 1;
  // Called by hand in place of the list's own rebinding. The row is expected to read the range
  // afresh here, so a changed range takes effect without reopening the list.
  beyond->OnUpdateData(range + 1, range + 1);
  EXPECT_TRUE(beyond->gameObject().activeSelf());
  EXPECT_EQ(beyond->stationChild->index, range + 1);
}

TEST(StationListScroll, SizeLeavesRoomForTheHeaderAndNeverInverts) {
  BoardFixture b;
  openList(b);
  StationListScroll& scroll = *list(b).stationListScroll;
  scroll.rectTransform()->setHeight(800);
  scroll.TargetTrans()->setHeight(600);
  // Heights set from outside do not move the limits until SetSize() is called. Both expected
  // maxima fit the content height less 300: 600 gives 300, which meets MIN_Y and leaves no travel,
  // while 2000 gives 1700.
  scroll.SetSize();
  EXPECT_FLOAT_EQ(scroll.MIN_Y, 300);
  EXPECT_FLOAT_EQ(scroll.MAX_Y, 300);
  EXPECT_FLOAT_EQ(scroll.DISTANCE, 0);
  scroll.TargetTrans()->setHeight(2000);
  scroll.SetSize();
  EXPECT_FLOAT_EQ(scroll.MAX_Y, 1700);
}

namespace {

/// A finger on a button of the open list, on the manual wall clock that advances with the frames.
struct Finger {
  // Held by reference, so a Finger must not outlive the board it touches.
  BoardFixture& b;
  glm::vec2 at{0};
  explicit Finger(BoardFixture& fixture, const engine::GameObject& target) : b(fixture) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the button.
    const auto c = target.rectTransform()->worldCorners();
    const glm::vec3 m = (c[0] + c[2]) * 0.5f;
    // World coordinates have their origin in the middle of the 640 x 1120 screen with y upwards,
    // while touches count from the top left with y downwards. World (0, 0) therefore becomes pixel
    // (320, 560).
    at = {m.x + 320, 560 - m.y};
  }
  void down() { b.down(0, at); }
  // The offset is always from the first touch point, not from the last move, and up() lifts at
  // that first point again.
  void move(glm::vec2 d) { b.move(0, at + d); }
  void up() { b.up(0, at); }
};

}  // namespace

TEST(StationList, TheLevelUpButtonTapsAndRepeatsWhileHeld) {
  // A release after 0.1 s counts as a tap. At 0.2 s it is too late for a tap and too early for the
  // hold, which starts at 0.3 s, so nothing happens. A hold of 1 s gives its five repeats and no
  // extra level on release. Travel is judged per axis: 15 on one axis cancels, yet 14.9 on both
  // passes although the diagonal is about 21.
  struct Case {
    const char* name;
    double holdSeconds;
    glm::vec2 drift;
    int32_t levels;
  } cases[] = {
      {"a tap of 0.1 s", 0.1, {0, 0}, 1},
      {"released at 0.2 s", 0.2, {0, 0}, 0},
      {"a hold of 1 s", 1.0, {0, 0}, 5},
      {"a move of 15", 0.1, {15, 0}, 0},
      {"a move of 14.9 on both axes", 0.1, {14.9f, -14.9f}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardFixture b([](SM& s) {
      s.stationLevels[1] = 10;
      s.stationRanks[1] = 1;
      s.money = 1e12;
    });
    openList(b);
    StationChild* r = row(b, 1);
    ASSERT_NE(r, nullptr);
    // The stage is the screen (640 x 1120): a pixel is a stage unit.
    Finger f(b, r->zouchikuButton->gameObject());
    f.down();
    // Lets the press register as its own frame before any movement follows.
    b.frame();
    if (c.drift != glm::vec2(0)) f.move(c.drift);
    b.seconds(c.holdSeconds);
    f.up();
    b.frame(2);
    EXPECT_EQ(SM::Instance()->stationLevels[1], 10 + c.levels);
  }
}

TEST(StationList, AHoldStopsAtTheExtensionConfirmationAndWhenTheMoneyRunsOut) {
  {
    SCOPED_TRACE("rank 1 from 195 with ample money");
    BoardFixture b([](SM& s) {
      s.stationLevels[1] = 195;
      s.stationRanks[1] = 1;
      s.money = 1e15;
    });
    openList(b);
    StationChild* r = row(b, 1);
    ASSERT_NE(r, nullptr);
    Finger f(b, r->zouchikuButton->gameObject());
    f.down();
    // Five repeats take the level from 195 to 200 by about 0.9 s, and the sixth, at about 1.05 s,
    // would pass the end of the rank. The rest of the time shows that nothing more happens while
    // the finger stays down.
    b.seconds(2.5);
    EXPECT_EQ(SM::Instance()->stationLevels[1], 200);
    EXPECT_TRUE(shown(b.scene->stationZouchikuPop)) << "the next repeat opens the extension confirmation";
    // The flag is cleared although the finger has not lifted, so the hold cannot go on buying
    // behind the confirmation.
    EXPECT_EQ(r->zouchikuButtonDownFlg, 0);
    f.up();
  }
  {
    SCOPED_TRACE("money for two more steps");
    BoardFixture b([](SM& s) {
      s.stationLevels[1] = 10;
      s.stationRanks[1] = 1;
    });
    SM& sm = *SM::Instance();
    // Pays for the steps from 10 to 11 and from 11 to 12; the small extra keeps rounding in the
    // sum from blocking the second one.
    sm.money = data(1).getLvupPrice(10) + data(1).getLvupPrice(11) + 0.001;
    openList(b);
    StationChild* r = row(b, 1);
    Finger f(b, r->zouchikuButton->gameObject());
    f.down();
    b.seconds(1);
    EXPECT_EQ(sm.stationLevels[1], 12);
    EXPECT_EQ(r->zouchikuButtonDownFlg, 0) << "the unaffordable refresh ends the hold";
    // Money returns while the finger is still down. The hold has already been ended, so a new
    // press would be needed to start again.
    sm.money = 1e12;
    b.seconds(1);
    EXPECT_EQ(sm.stationLevels[1], 12) << "and it does not resume";
    f.up();
  }
}

TEST(StationList, TheBoardLevelsPaysExtendsAndRefusesByTheRules) {
  BoardFixture b([](SM& s) {
    s.stationLevels[1] = 200;
    s.stationRanks[1] = 1;
    s.stationLvupx10SelectFlg = 2;
    s.money = 1e15;
  });
  GameScene& g = *b.scene;
  SM& sm = *SM::Instance();
  openList(b);
  StationChild* r = row(b, 1);
  ASSERT_NE(r, nullptr);
  // The threshold: the extension confirmation opens, nothing is paid.
  const double before = sm.money;
  r->onButtonFlg = 2;
  b.frame();
  EXPECT_TRUE(shown(g.stationZouchikuPop));
  EXPECT_EQ(sm.money, before);
  EXPECT_EQ(sm.stationLevels[1], 200);
  b.seconds(0.5);
  EXPECT_EQ(textOf(g.stationZouchikuPop->stationZouchikuText), "増築して駅を発展させましょう！");
  // The preview keeps the level at 200 and raises only the rank, so it shows what the extension
  // itself brings, multiplied by the board's current factor.
  EXPECT_EQ(textOf(g.stationZouchikuPop->specAfterText1),
            WritingStyle::convertMoneyStyleArray(data(1).getSpec(200, 2) * sm.specBairitsu, true)[0]);
  // Yes: ten levels, rank 2, the ten-level price paid, the list and popup closed, the extension on.
  const double price = data(1).getLvupPrice(200);
  g.stationZouchikuPop->onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(sm.stationLevels[1], 210);
  // Level and rank change in the same frame: 200 + 10 = 210 already belongs to rank 2, so a new
  // rank without the levels, or the reverse, would break the bar and the count of levels left.
  EXPECT_EQ(sm.stationRanks[1], 2);
  EXPECT_DOUBLE_EQ(sm.money, before - price);
  EXPECT_GT(g.stationZouchikuEvent, 0);
  const auto& sent = b.h.world().module<engine::Analytics>().sentEvents();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "StationNo01: RANK2");
  // The status keeps its own log next to the analytics event: the station's name and, in the list
  // of levels, the new rank as text.
  EXPECT_EQ(sm.logEventNames.back(), data(1).name());
  EXPECT_EQ(sm.logEventLevels.back(), "2");
}

TEST(StationList, AnUnaffordableYesDoesNothingNotEvenTheSound) {
  BoardFixture b(Stations{{{1, 1}, {0, 0}}, 0});
  GameScene& g = *b.scene;
  SM& sm = *SM::Instance();
  sm.money = data(2).getLvupPrice(0) * 0.5;
  g.stationKaihouEnjoPop->open(2);
  b.seconds(0.5);
  // Taken just before the press, so sounds made while opening the popup do not count.
  const int sounds = played("ボタン決定音_プニッ");
  g.stationKaihouEnjoPop->onButtonFlg = 2;
  b.frame(2);
  EXPECT_EQ(played("ボタン決定音_プニッ"), sounds);
  // A refused press leaves the popup open, which lets the same popup be used for the successful
  // purchase below.
  EXPECT_TRUE(shown(g.stationKaihouEnjoPop));
  EXPECT_EQ(sm.stationLevels[2], 0);
  // Affordable: built, rank 1, paid, logged under the two-digit name.
  sm.money = data(2).getLvupPrice(0) + 5;
  g.stationKaihouEnjoPop->onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(sm.stationLevels[2], 1);
  EXPECT_EQ(sm.stationRanks[2], 1);
  // A loose upper limit: the 5 left after paying, plus generous room for income earned meanwhile.
  EXPECT_LT(sm.money, 5 + 1e3 * data(1).getSpec(1, 1)) << "the build price is paid";
  EXPECT_EQ(b.h.world().module<engine::Analytics>().sentEvents().back(), "StationNo02: RANK1");
  EXPECT_GT(g.stationKaihouEvent, 0);
}

TEST(StationList, ReachingTheMaximumLevelIsReported) {
  BoardFixture b([](SM& s) {
    s.stationLevels[1] = 995;
    s.stationRanks[1] = 5;
    s.stationLvupx10SelectFlg = 2;
    s.money = 1e300;
  });
  // Calls the purchase directly, without list or popup. The step of 10 from 995 would give 1005,
  // so the level has to stop at 999, and that is what sends the MAX event.
  EXPECT_EQ(b.scene->stationLvupPurchase(1), GameScene::StationLvup::LevelUp);
  EXPECT_EQ(SM::Instance()->stationLevels[1], 999);
  EXPECT_EQ(b.h.world().module<engine::Analytics>().sentEvents().back(), "StationNo01: MAX");
}

TEST(StationList, TheSelectorCyclesTheStepAndRefreshesTheRows) {
  BoardFixture b([](SM& s) {
    s.stationLvupx10SelectFlg = 2;
    s.money = 1e12;
  });
  openList(b);
  StationChild* r = row(b, 1);
  // The step runs 0, 1, 2 and back to 0, so one press from x10 lands on x1, where the row carries
  // no badge.
  list(b).onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(SM::Instance()->stationLvupx10SelectFlg, 0);
  EXPECT_EQ(sprite(list(b).stationLvupx10SelectButton), "ランクアップx1");
  EXPECT_FALSE(shown(r->stationLvupx10SelectImage));
  // The level is read from the status because this test sets none; the price has to be the one for
  // the new step, not the one drawn at opening.
  EXPECT_EQ(textOf(r->zouchikuPriceText1),
            WritingStyle::convertMoneyStyleArray(data(1).getLvupPrice(SM::Instance()->stationLevels[1]), true)[0]);
}

// The step badge of a row and of the detail popup reads its step and leaves the price's hundredths
// and unit uncovered.
TEST(StationList, TheStepBadgeReadsItsStepBesideThePrice) {
  BoardFixture b(Stations{{{5, 1}}, 1e12, 1});
  // Two upright rectangles overlap when each starts before the other ends on both axes. Corner 0
  // is the lower left and corner 2 the upper right, and rectangles that merely touch do not count.
  const auto overlap = [](const auto& x, const auto& y) {
    const auto a = x->gameObject().rectTransform()->worldCorners();
    const auto c = y->gameObject().rectTransform()->worldCorners();
    return a[0].x < c[2].x && c[0].x < a[2].x && a[0].y < c[2].y && c[0].y < a[2].y;
  };
  // A badge without a label or text yields an empty string, so it fails the comparison instead of
  // crashing.
  const auto caption = [](const engine::Ref<engine::Image>& badge) {
    const engine::GameObject* label = badge->gameObject().find("label");
    const auto* t = label ? label->getComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
  };
  openList(b);
  StationChild* r = row(b, 1);
  ASSERT_TRUE(r && shown(r->stationLvupx10SelectImage));
  EXPECT_EQ(caption(r->stationLvupx10SelectImage), "x5");
  EXPECT_FALSE(overlap(r->stationLvupx10SelectImage, r->zouchikuPriceText2));
  EXPECT_FALSE(overlap(r->stationLvupx10SelectImage, r->zouchikuPriceText3));
  // Moves from x5 to x10 with the list open, so the wider caption is checked on the row and then
  // on the popup.
  list(b).onButtonFlg = 2;
  b.frame();
  EXPECT_EQ(caption(r->stationLvupx10SelectImage), "x10");
  StationSyousaiPop& p = *b.scene->stationSyousaiPop;
  p.open(1);
  b.seconds(0.5);
  ASSERT_TRUE(shown(p.stationLvupx10SelectImage));
  EXPECT_EQ(caption(p.stationLvupx10SelectImage), "x10");
  EXPECT_FALSE(overlap(p.stationLvupx10SelectImage, p.zouchikuPriceText2));
  EXPECT_FALSE(overlap(p.stationLvupx10SelectImage, p.zouchikuPriceText3));
}

TEST(StationSyousaiPop, LaysOutEachStateAndItsButtons) {
  BoardFixture b(Stations{{{200, 1}, {0, 0}, {-1, 0}}, 0});
  GameScene& g = *b.scene;
  SM& sm = *SM::Instance();
  StationSyousaiPop& p = *g.stationSyousaiPop;
  const auto y = [](const auto& ref) { return ref->gameObject().rectTransform()->anchoredPosition().y; };
  // The master's icon ends above the top of the master's name.
  const auto nameClearOfIcon = [&p] {
    // With y pointing up, corner 0 gives the icon's lower edge and corner 1 the name's upper edge;
    // the icon has to end at or above the name.
    const auto icon = p.penguinImage->gameObject().rectTransform()->worldCorners();
    const auto name = p.penguinNameText->gameObject().rectTransform()->worldCorners();
    EXPECT_GE(icon[0].y, name[1].y);
  };
  // Locked.
  p.open(3);
  b.seconds(0.5);
  // The layout moves with the state: the return button sits at -257 for a locked station and at
  // -365 once the condition is met and more is shown above it.
  EXPECT_FLOAT_EQ(y(p.returnButton), -257);
  EXPECT_FALSE(shown(p.penguinImage));
  EXPECT_EQ(sprite(p.stationImage), "各駅のアイコン3b");
  EXPECT_EQ(textOf(p.mikaihouPriceText1), WritingStyle::convertMoneyStyleArray(data(3).getLvupPrice(0), true)[0]);
  EXPECT_TRUE(shown(p.mikaihou));
  EXPECT_FALSE(shown(p.kaihouButton));
  // Condition met, one short of the price.
  sm.money = data(2).getLvupPrice(0) * 0.5;
  // Opened for another station while still showing the previous one, so every widget has to be set
  // for the new state and nothing may linger from the old.
  p.open(2);
  b.seconds(0.5);
  EXPECT_FLOAT_EQ(y(p.returnButton), -365);
  EXPECT_FLOAT_EQ(y(p.penguinNameText), -104);
  nameClearOfIcon();
  EXPECT_EQ(sprite(p.kaihouButton), "ポップ画面_建設ボタンb");
  EXPECT_FALSE(StationArt::enabled(p.kaihouButton));
  sm.money = data(2).getLvupPrice(0);
  b.seconds(1.1);
  EXPECT_EQ(sprite(p.kaihouButton), "ポップ画面_建設ボタンa");
  // Built at the threshold: the extension picture; a tap opens the confirmation over the popup.
  sm.money = 1e12;
  p.open(1);
  b.seconds(0.5);
  EXPECT_FLOAT_EQ(y(p.penguinNameText), -83.5f);
  nameClearOfIcon();
  EXPECT_EQ(sprite(p.zouchikuButton), "ポップ画面_増築ボタンa");
  p.onButtonFlg = 4;
  b.frame();
  EXPECT_TRUE(shown(g.stationZouchikuPop));
  EXPECT_TRUE(shown(&p));
  // Opening the confirmation is not a purchase: the level stays at the threshold until the player
  // agrees.
  EXPECT_EQ(sm.stationLevels[1], 200);
  // The selector: x1 → x5, the popup refilled.
  g.stationZouchikuPop->onButtonFlg = 4;
  // The popup's selector is pressed in the same frame as a button of the confirmation above it,
  // and the step must still change and be redrawn.
  p.onButtonFlg = 0x10;
  b.frame();
  EXPECT_EQ(sm.stationLvupx10SelectFlg, 1);
  EXPECT_EQ(sprite(p.stationLvupx10SelectButton), "ランクアップx5");
  EXPECT_TRUE(shown(p.stationLvupx10SelectImage));
  // The return closes it.
  b.seconds(0.5);
  p.onButtonFlg = 2;
  b.seconds(0.5);
  EXPECT_FALSE(shown(&p));
}

TEST(StationSyousaiPop, ALevelUpBouncesToNineTenthsAndMaxHidesTheButton) {
  BoardFixture b([](SM& s) {
    s.stationLevels[1] = 998;
    s.stationRanks[1] = 5;
    s.money = 1e300;
  });
  StationSyousaiPop& p = *b.scene->stationSyousaiPop;
  p.open(1);
  b.seconds(0.5);
  p.onButtonFlg = 4;
  // Long enough for the purchase and the shrinking of the button, after which the scale is still
  // read from its transform although the button is hidden at 999.
  b.seconds(0.2);
  EXPECT_EQ(SM::Instance()->stationLevels[1], 999);
  EXPECT_NEAR(p.zouchikuButton->gameObject().transform().localScale().x, 0.9f, 1e-4);
  EXPECT_FALSE(shown(p.zouchikuButton));
  EXPECT_EQ(textOf(p.nextRankLevelText2), "0");
  EXPECT_EQ(textOf(p.nextRankLevelText3), "でMAX");
}

TEST(StationKaihouJoukenTasseiPop, YesWaitsForTheMoneyAndOpensTheBuildOverIt) {
  BoardFixture b(Stations{{{1, 1}, {0, 0}}, 0});
  GameScene& g = *b.scene;
  SM& sm = *SM::Instance();
  sm.money = data(2).getLvupPrice(0) * 0.5;
  g.stationKaihouJoukenTasseiPop->open(2);
  b.seconds(0.5);
  EXPECT_EQ(sprite(g.stationKaihouJoukenTasseiPop->yesButton), "ポップ画面_建設ボタンb");
  EXPECT_FALSE(StationArt::enabled(g.stationKaihouJoukenTasseiPop->yesButton));
  sm.money = data(2).getLvupPrice(0);
  // The popup stays open and untouched; its button becomes usable through the one-second refresh
  // alone.
  b.seconds(1.1);
  EXPECT_TRUE(StationArt::enabled(g.stationKaihouJoukenTasseiPop->yesButton));
  g.stationKaihouJoukenTasseiPop->onButtonFlg = 1;
  b.frame();
  // The flag is set while the build confirmation stands over this popup and is dropped again when
  // that confirmation is left by its return, as the end of the test checks.
  EXPECT_TRUE(g.stationDoujiKaihouFlg);
  EXPECT_TRUE(shown(g.stationKaihouEnjoPop));
  b.seconds(0.5);
  // Its return closes only the build confirmation.
  g.stationKaihouEnjoPop->onButtonFlg = 4;
  b.seconds(0.5);
  EXPECT_FALSE(shown(g.stationKaihouEnjoPop));
  EXPECT_TRUE(shown(g.stationKaihouJoukenTasseiPop));
  EXPECT_FALSE(g.stationDoujiKaihouFlg);
}
