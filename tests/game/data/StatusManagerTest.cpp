/*
 * Drives StatusManager's clamps, timers, income and derived maxima through a freshly booted game
 * and compares the resulting fields with worked values. Tests write public fields directly, call
 * the method under test and read the fields back; income expectations are partly taken from the
 * Pro tables, so they follow the balance data. GoogleTest builds a new fixture for each TEST_F, so
 * nothing carries over between tests, but the rows of a table inside one test share a single state
 * and run in order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/render/RenderSystem.h"
#include "support/StateHarness.h"
#include "support/TempDir.h"

namespace {

using SM = StatusManager;

/// A new game in a fresh world.
class StatusManagerTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order and are destroyed in reverse: the directory must exist
  // before the harness takes its path and must outlast it, and `state` refers to what the harness
  // booted.
  testing_support::TempDir dir;
  StateHarness harness{dir.path()};
  SM& state = harness.boot();

  /// The first animal whose effect is of this kind.
  static int32_t animalOf(AnimalData::SpecType kind) {
    const Pro* pro = Pro::Instance();
    // The search starts at 1, so entry 0 is never returned.
    for (std::size_t a = 1; a < pro->animalDatas.size(); ++a)
      if (pro->animalDatas[a]->specType() == kind) return static_cast<int32_t>(a);
    // ADD_FAILURE marks the test failed but lets it run on, so a value still has to be returned.
    ADD_FAILURE() << "no animal of kind " << static_cast<int>(kind);
    return 1;
  }
  // Writes the level straight into the animal's item slot, bypassing addItems and its clamp.
  // Income does not follow until setTotalSpec() runs, whereas the maxima getters reflect the new
  // level at once.
  void befriend(AnimalData::SpecType kind, int32_t level) {
    state.items[SM::ANIMAL_ITEM_INDEX_ADD + animalOf(kind)] = level;
  }
};

}  // namespace

TEST_F(StatusManagerTest, AddOperationsClampAtTheirBounds) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::function<void(SM&)> act;
    // Reading through double lets one table cover money, int32 counters and a container size;
    // int32 values convert to double exactly.
    std::function<double(const SM&)> read;
    double expected;
  } cases[] = {
      {"money past the top",
       [](SM& s) {
         // The added 1e156 is far larger than the 1e150 gap left below the top, so the sum has to
         // be cut back to MONEY_MAX.
         s.money = SM::MONEY_MAX - 1e150;
         s.addMoney(1e156);
       },
       [](const SM& s) { return s.money; }, SM::MONEY_MAX},
      {"money below 0",
       [](SM& s) {
         s.money = 5;
         s.addMoney(-10);
       },
       [](const SM& s) { return s.money; }, 0},
      {"money + infinity",
       [&](SM& s) {
         s.money = 5;
         s.addMoney(inf);
       },
       [](const SM& s) { return s.money; }, SM::MONEY_MAX},
      {"money - infinity",
       [&](SM& s) {
         s.money = 5;
         s.addMoney(-inf);
       },
       [](const SM& s) { return s.money; }, 0},
      {"money + NaN ignored",
       [&](SM& s) {
         // Comparisons with NaN are false, so a plain min/max clamp may let it through, and a NaN
         // balance would stay NaN after later additions. The balance must keep its 5.
         s.money = 5;
         s.addMoney(nan);
       },
       [](const SM& s) { return s.money; }, 5},
      {"yokin past the top",
       [](SM& s) {
         s.yokin = 1;
         s.addYokin(SM::MONEY_MAX);
       },
       [](const SM& s) { return s.yokin; }, SM::MONEY_MAX},
      {"yokin + NaN ignored",
       [&](SM& s) {
         s.yokin = 2;
         s.addYokin(nan);
       },
       [](const SM& s) { return s.yokin; }, 2},
      {"kayaku past 99",
       [](SM& s) {
         s.kayaku = 98;
         s.addKayaku(5);
       },
       [](const SM& s) { return s.kayaku; }, 99},
      {"kayaku + INT_MAX",
       [](SM& s) {
         // 98 + INT_MAX does not fit in int32 and signed overflow is undefined, so the limit has
         // to be applied without forming that sum in 32 bits.
         s.kayaku = 98;
         s.addKayaku(INT_MAX);
       },
       [](const SM& s) { return s.kayaku; }, 99},
      {"kayaku below 0",
       [](SM& s) {
         s.kayaku = 2;
         s.addKayaku(-5);
       },
       [](const SM& s) { return s.kayaku; }, 0},
      {"heart past 9999",
       [](SM& s) {
         s.heart = 9990;
         s.addHeart(100);
       },
       [](const SM& s) { return s.heart; }, 9999},
      {"heart - INT_MAX",
       [](SM& s) {
         // 3 - INT_MAX is -2147483644, which still fits in int32, so this row exercises the lower
         // bound and not overflow.
         s.heart = 3;
         s.addHeart(-INT_MAX);
       },
       [](const SM& s) { return s.heart; }, 0},
      {"neji past 9999",
       [](SM& s) {
         s.neji = 1;
         s.addNeji(20000);
       },
       [](const SM& s) { return s.neji; }, 9999},
      {"item past 999", [](SM& s) { s.addItems(101, 5000); }, [](const SM& s) { return s.items[101]; }, 999},
      {"item below 0",
       [](SM& s) {
         s.items[102] = 3;
         s.addItems(102, -5);
       },
       [](const SM& s) { return s.items[102]; }, 0},
      {"unknown item ignored",
       [](SM& s) {
         // `items` holds 401 entries, indices 0 to 400, so 401 and -1 lie just outside either end.
         // The size check shows that the container did not grow.
         s.addItems(401, 5);
         s.addItems(-1, 5);
       },
       [](const SM& s) { return s.items.size(); }, 401},
      {"goal past its top", [](SM& s) { s.addMokuhyouTasseiJoukyous(3, 2000000); },
       [](const SM& s) { return s.mokuhyouTasseiJoukyous[3]; }, SM::MOKUHYOU_NUM_MAX},
      {"goal may go negative", [](SM& s) { s.addMokuhyouTasseiJoukyous(2, -4); },
       [](const SM& s) { return s.mokuhyouTasseiJoukyous[2]; }, -4},
  };
  // The state is not reset between rows, so a row sets the field it depends on or uses a slot that
  // no earlier row touched. The negative goal needs slot 2 to start at 0: 0 - 4 = -4.
  for (const auto& c : cases) {
    c.act(state);
    EXPECT_EQ(c.read(state), c.expected) << c.what;
  }
}

TEST_F(StatusManagerTest, PlayLogGrowsInStep) {
  // addLog() takes the skip count from this field, not from its arguments, so both entries record
  // 4 although the second call passes "2".
  state.skipNum = 4;
  state.addLog("スキップ", "4");
  state.addLog("駅解放", "2");
  EXPECT_EQ(state.logSkips, (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(state.logEventNames, (std::vector<std::string>{"スキップ", "駅解放"}));
  EXPECT_EQ(state.logEventLevels, (std::vector<std::string>{"4", "2"}));
}

TEST_F(StatusManagerTest, OneSecondTickCountsDownAndRefills) {
  // (kayaku, kayakuInterval, gachaNum, gachaInterval) before -> after one tick
  const struct {
    int32_t kayaku, kayakuInterval, gachaNum, gachaInterval;
    int32_t kayakuAfter, kayakuIntervalAfter, gachaNumAfter, gachaIntervalAfter;
  } cases[] = {
      {2, 0, 1, 0, 2, 0, 1, 0},      // nothing is due while something is left
      {0, 0, 0, 0, 3, 0, 3, 0},      // run out: refilled, the timers stay at 0
      {0, 1, 0, 1, 3, 0, 3, 0},      // just run out in this tick
      {0, 5, 0, 5, 0, 4, 0, 4},      // still counting
      {0, -9, 0, -9, 3, -9, 3, -9},  // left below 0 by the idle catch-up
      {4, 2, 2, 2, 4, 1, 2, 1},
  };
  for (const auto& c : cases) {
    state.kayaku = c.kayaku;
    state.kayakuInterval = c.kayakuInterval;
    state.gachaNum = c.gachaNum;
    state.gachaInterval = c.gachaInterval;
    // The countdown comes before the refill check: an empty stock with timer 1 drops to 0 and
    // refills to 3 in the same call. The check accepts timers at or below 0, and a negative timer
    // is neither lowered further nor reset. With stock left the timer still runs, as in 4 with
    // timer 2 becoming 4 with timer 1.
    state.oneSecondUpdate();
    EXPECT_EQ(state.kayaku, c.kayakuAfter) << c.kayaku << "," << c.kayakuInterval;
    EXPECT_EQ(state.kayakuInterval, c.kayakuIntervalAfter) << c.kayaku << "," << c.kayakuInterval;
    EXPECT_EQ(state.gachaNum, c.gachaNumAfter) << c.gachaNum << "," << c.gachaInterval;
    EXPECT_EQ(state.gachaInterval, c.gachaIntervalAfter) << c.gachaNum << "," << c.gachaInterval;
  }
}

TEST_F(StatusManagerTest, OneSecondTickLowersEveryRunningTimerByOne) {
  int32_t* counted[] = {
      &state.skillSpecUpTime,     &state.skillMoneyGetTime,     &state.skillNejiHeartTime,
      &state.skillSpecUpInterval, &state.skillMoneyGetInterval, &state.skillNejiHeartInterval,
      &state.worldHeartInterval,  &state.worldNejiInterval,     &state.moneyRewardInterval,
      &state.heartRewardInterval, &state.nejiRewardInterval};
  // Timers stop at 0 and negative ones are left alone: 7 becomes 6, 1 becomes 0, while 0 and -3
  // stay.
  for (const int32_t before : {7, 1, 0, -3}) {
    for (int32_t* timer : counted)
      *timer = before;
    state.loginBonusInterval = 10;
    state.oneSecondUpdate();
    for (int32_t* timer : counted)
      EXPECT_EQ(*timer, before > 0 ? before - 1 : before);
    EXPECT_EQ(state.loginBonusInterval, 10) << "only the idle catch-up counts the login bonus";
  }
}

TEST_F(StatusManagerTest, PlayTimeAndItsGoalAreCapped) {
  // Goal slot 8 holds whole minutes, rounded down: 1 s gives 0 and 120 s gives 2. At 60000000 s
  // the quotient is 1000000 minutes, where the goal is already at its cap although the seconds
  // still advance in that tick.
  const struct {
    int32_t before, after, minutes;
  } cases[] = {{0, 1, 0},
               {119, 120, 2},
               {SM::PLAY_TIME_MAX - 1, SM::PLAY_TIME_MAX, SM::MOKUHYOU_NUM_MAX},
               {SM::PLAY_TIME_MAX, SM::PLAY_TIME_MAX, SM::MOKUHYOU_NUM_MAX},
               {59999999, 60000000, SM::MOKUHYOU_NUM_MAX}};
  for (const auto& c : cases) {
    state.playTime = c.before;
    state.oneSecondUpdate();
    EXPECT_EQ(state.playTime, c.after);
    EXPECT_EQ(state.mokuhyouTasseiJoukyous[8], c.minutes) << c.before;
  }
}

TEST_F(StatusManagerTest, TicksPayIncomeAndSkillOneReplacesIt) {
  state.setTotalSpec();
  // With a zero income the comparisons below would hold trivially, so the test stops here.
  ASSERT_GT(state.spec, 0);
  state.money = 0;
  state.oneSecondUpdate();
  EXPECT_DOUBLE_EQ(state.money, state.spec);
  state.money = 0;
  // While the skill runs, the ten short ticks pay 30 times `spec` together, 3 times each on
  // average. The following one-second tick lowers the timer from 1 to 0 but pays nothing, because
  // the skill was still active when it began. After that the short tick adds nothing and the
  // one-second tick pays `spec` again, making 31.
  state.skillSpecUpTime = 1;
  for (int i = 0; i < 10; ++i)
    state.zeroOneSecondUpdate();
  state.oneSecondUpdate();
  EXPECT_DOUBLE_EQ(state.money, 30 * state.spec) << "the last tick of the skill still pays no plain income";
  EXPECT_EQ(state.skillSpecUpTime, 0);
  state.zeroOneSecondUpdate();
  state.oneSecondUpdate();
  EXPECT_DOUBLE_EQ(state.money, 31 * state.spec);
}

TEST_F(StatusManagerTest, IncomeSumsStationsAndMultipliesAnimalsAndParts) {
  const Pro* pro = Pro::Instance();
  // `spec` and `specBairitsu` are cached results, so setTotalSpec() must be called after levels,
  // ranks or items change. In a new game station 1 at level 1, rank 1 is the sole source of
  // income.
  state.setTotalSpec();
  EXPECT_DOUBLE_EQ(state.specBairitsu, 1.0) << "parts at level 0 multiply by exactly 1";
  EXPECT_DOUBLE_EQ(state.spec, pro->stationDatas[1]->getSpec(1, 1));

  state.stationLevels[2] = 25;
  state.stationRanks[2] = 2;
  befriend(AnimalData::SpecType::SeisanryouUp, 2);
  befriend(AnimalData::SpecType::ChudanTimeMaxUp, 3);  // no effect on income
  // A part at level 2 contributes 1.5 * 1.5 = 2.25, which multiplies the animal's factor; the
  // product then scales the sum of both stations.
  state.items[SM::TRAIN_PARTS_ITEM_INDEX_ADD + 4] = 2;
  state.setTotalSpec();
  const double m =
      static_cast<double>(pro->animalDatas[animalOf(AnimalData::SpecType::SeisanryouUp)]->getSpec(2)) * 1.5 *
      1.5;
  EXPECT_DOUBLE_EQ(state.specBairitsu, m);
  EXPECT_DOUBLE_EQ(state.spec,
                   (pro->stationDatas[1]->getSpec(1, 1) + pro->stationDatas[2]->getSpec(25, 2)) * m);

  // Level -1 marks a station as not opened, so it adds no income and is left out of
  // getStationKaihouNum().
  std::fill(state.stationLevels.begin(), state.stationLevels.end(), -1);
  state.setTotalSpec();
  EXPECT_EQ(state.spec, 0);
  state.money = 7;
  state.oneSecondUpdate();
  EXPECT_EQ(state.money, 7);
  EXPECT_EQ(state.getStationKaihouNum(), 0);
}

TEST_F(StatusManagerTest, SkillAndAbsenceMaximaGrowWithAnimals) {
  EXPECT_EQ(state.getChudanTimeMax(), SM::CHUDAN_TIME_MAX_INIT);
  EXPECT_EQ(state.getSkillSpecUpTimeMax(), SM::SKILL_SPEC_UP_TIME_MAX);
  EXPECT_EQ(state.getSkillNejiHeartTimeMax(), SM::SKILL_NEJI_HEART_TIME_MAX);
  EXPECT_EQ(state.getSkillMoneyGetSpec(), 1.0f);
  befriend(AnimalData::SpecType::ChudanTimeMaxUp, 2);
  befriend(AnimalData::SpecType::Skill1SpecUp, 3);
  befriend(AnimalData::SpecType::Skill2SpecUp, 1);
  befriend(AnimalData::SpecType::Skill3SpecUp, 2);
  EXPECT_EQ(state.getChudanTimeMax(), 12000);
  EXPECT_EQ(state.getSkillSpecUpTimeMax(), SM::SKILL_SPEC_UP_TIME_MAX + 30);
  EXPECT_EQ(state.getSkillNejiHeartTimeMax(), SM::SKILL_NEJI_HEART_TIME_MAX + 20);
  // The second skill has no duration to extend; its animal raises the payout factor instead, from
  // 1.0 to 1.1 at level 1.
  EXPECT_EQ(state.getSkillMoneyGetTimeMax(), 0);
  EXPECT_FLOAT_EQ(state.getSkillMoneyGetSpec(), 1.1f);
  // Every animal of the kind counts.
  state.items[SM::ANIMAL_ITEM_INDEX_ADD + 7] = 1;
  EXPECT_EQ(state.getChudanTimeMax(), 12600);
}

TEST_F(StatusManagerTest, StationListRangeFollowsTheNextObstacle) {
  // The range is recomputed from the obstacle level on each call and stays at 20 for both 6 and 9.
  const struct { int32_t level, range; } cases[] = {{0, 3}, {1, 6}, {5, 17}, {6, 20}, {9, 20}};
  for (const auto& c : cases) {
    state.ojamaKaihouLevel = c.level;
    state.stationListRangeUpdate();
    EXPECT_EQ(state.stationListRange, c.range) << c.level;
  }
}

TEST_F(StatusManagerTest, RenderQualitySetsTheRenderScale) {
  engine::RenderSystem& render = harness.world().module<engine::RenderSystem>();
  const struct {
    int32_t quality;
    float scale;
  } cases[] = {{2, 0.6f}, {1, 0.8f}, {3, 0.8f}, {-1, 0.8f}, {0, 1.0f}};
  for (const auto& c : cases) {
    state.renderQuality = c.quality;
    state.renderQualityUpdate(&render);
    EXPECT_FLOAT_EQ(render.worldRenderScale(), c.scale) << c.quality;
  }
  // A null render system must be tolerated; the check is simply that the call returns.
  state.renderQualityUpdate(nullptr);
}

// Exponents of 0 or below give 1, not a reciprocal: pow(1.5, -2) is 1 where std::pow gives about
// 0.444. Exact comparison works because 1.5 cubed, 3.375, is representable in binary.
TEST(StatusManagerPow, RepeatedMultiplication) {
  EXPECT_EQ(StatusManager::pow(1.5, 0), 1);
  EXPECT_EQ(StatusManager::pow(1.5, -2), 1);
  EXPECT_EQ(StatusManager::pow(1.5, 3), 1.5 * 1.5 * 1.5);
}
