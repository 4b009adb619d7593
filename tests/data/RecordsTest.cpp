/*
 * Checks the values computed from single data records: station income and prices, animal effects,
 * train part multipliers, goal targets and item texts. Records are built straight from lists of
 * fields, without loading any table. The station tests fill the tables with squares, so reading a
 * neighbouring entry gives a different number, and compare against the helpers s, p and P. Only
 * the test of the chosen batch needs a world, because the choice is kept in the player state.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/AnimalData.h"
#include "data/ItemData.h"
#include "data/MokuhyouData.h"
#include "data/StationData.h"
#include "data/StatusManager.h"
#include "data/TrainPartsData.h"
#include "engine/core/World.h"

namespace {

// A station whose tables are easy to tell apart: income entry k = 100 + k^2, price entry k = 1000 + 7k^2.
StationData testStation() {
  // Field order matters: three texts, then 99 prices, then 99 incomes, 201 fields in all.
  std::vector<std::string> f = {"1", "テスト駅", "テストペンギン"};
  for (int k = 0; k < 99; ++k)
    f.push_back(std::to_string(1000 + 7 * k * k));
  for (int k = 0; k < 99; ++k)
    f.push_back(std::to_string(100 + k * k));
  return StationData(f);
}

double s(int k) {
  return 100.0 + k * k;
}
double p(int k) {
  return 1000.0 + 7 * k * k;
}
// The single-level price of the tables above, written out for the test.
double P(int level) {
  if (level >= 999) return 0;
  // Ten levels share one step of the table, with linear steps between entries. Level 15 gives k 1
  // and r 4, so the price is p(2) plus four tenths of the way to p(3). The level must be at least
  // 1.
  const int m = level - 1, k = m / 10, r = m - 10 * k;
  // Entry 98 is the last one; beyond it the line through entries 97 and 98 is continued.
  auto ext = [](int j) { return j <= 98 ? p(j) : p(98) + (j - 98) * (p(98) - p(97)); };
  return ext(k + 1) + ((ext(k + 2) - ext(k + 1)) / 10) * r;
}

TEST(StationData, IncomeByLevelAndRank) {
  const StationData st = testStation();
  struct Case {
    int level, rank;
    double expected;
  };
  // Level 5 is four tenths of the way from 100 to 101, so 100.4. Level 991 needs entry 99, which
  // the table lacks, and continues it as 2 * 9704 - 9509 = 9899. Each rank above 1 multiplies by
  // 1.5, so rank 3 gives 2.25, and rank 0 counts as rank 1.
  const Case cases[] = {
      {1, 1, s(0)},
      {11, 1, s(1)},
      {5, 1, s(0) + ((s(1) - s(0)) / 10) * 4},
      {1, 3, s(0) * 2.25},
      {1, 0, s(0)},
      {991, 1, 2 * s(98) - s(97)},
      {999, 1, 2 * s(98) - s(97) + 0.8 * (s(98) - s(97))},
      {200, 2, (s(19) + ((s(20) - s(19)) / 10) * 9) * 1.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(st.getSpec(c.level, c.rank), c.expected) << "level " << c.level << " rank " << c.rank;
}

TEST(StationData, IncomeStaysInsideItsTableForAnyLevel) {
  const StationData st = testStation();
  // Levels the game never reaches still give a finite value instead of reading past the tables.
  for (int level : {-50, -1, 0, 1000, 1011, 5000})
    EXPECT_TRUE(std::isfinite(st.getSpec(level, 1))) << level;
  EXPECT_DOUBLE_EQ(st.getSpec(-50, 1), s(0));
}

TEST(StationData, LevelUpPriceByBatch) {
  const StationData st = testStation();
  struct Case {
    int level, selector;
    double expected;
  };
  // Level 0 and below cost the first entry whatever the selector. Selector 0 buys one level and
  // selector 1 five, but a batch stops at level 999, so from 998 only one price is added. Unknown
  // selectors such as 3 and -1 give 0.
  const Case cases[] = {
      {0, 0, p(0)},
      {0, 2, p(0)},
      {-3, 7, p(0)},
      {1, 0, p(1)},
      {1, 1, P(1) + P(2) + P(3) + P(4) + P(5)},
      {15, 0, p(2) + ((p(3) - p(2)) / 10) * 4},
      {997, 2, P(997) + P(998)},
      {998, 1, P(998)},
      {999, 0, 0},
      {990, 2, P(990) + P(991) + P(992) + P(993) + P(994) + P(995) + P(996) + P(997) + P(998)},
      {1, 3, 0},
      {500, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(st.getLvupPrice(c.level, c.selector), c.expected)
        << "level " << c.level << " selector " << c.selector;
}

TEST(StationData, LevelUpPriceReadsTheBatchChosenInThePlayerState) {
  const StationData st = testStation();
  {
    engine::World world;
    EXPECT_DOUBLE_EQ(st.getLvupPrice(1), P(1));  // no player state yet: one level
    StatusManager::Instance()->stationLvupx10SelectFlg = 1;
    EXPECT_DOUBLE_EQ(st.getLvupPrice(1), st.getLvupPrice(1, 1));
    StatusManager::Instance()->stationLvupx10SelectFlg = 3;
    EXPECT_DOUBLE_EQ(st.getLvupPrice(1), 0);
    // The unknown selector 3 is still set, yet level 0 has its price, so the level is checked
    // before the selector.
    EXPECT_DOUBLE_EQ(st.getLvupPrice(0), p(0));
  }
}

TEST(AnimalData, EffectByKindAndLevel) {
  struct Case {
    int specType, level;
    float expected;
  };
  // For kind 1 the effect grows by 0.2 a level, from 1.2 at level 1 to 1.6 at level 3. Levels 0
  // and 4 and the kinds 0, 6 and -1 have no effect and give 0.
  const Case cases[] = {
      {1, 1, 1.2f}, {1, 3, 1.6f}, {2, 2, 1200.0f}, {3, 3, 30.0f}, {4, 1, 1.1f},  {5, 2, 20.0f},
      {1, 0, 0.0f}, {1, 4, 0.0f}, {0, 2, 0.0f},    {6, 1, 0.0f},  {-1, 1, 0.0f},
  };
  for (const Case& c : cases) {
    const AnimalData a({"1", "テスト", std::to_string(c.specType)});
    EXPECT_EQ(a.getSpec(c.level), c.expected) << "kind " << c.specType << " level " << c.level;
  }
  // Single precision, widened: exactly the float nearest 1.2, not the double.
  EXPECT_EQ(static_cast<double>(AnimalData({"1", "x", "1"}).getSpec(1)), static_cast<double>(1.2f));
}

TEST(TrainPartsData, MultiplierIsOneAndAHalfToTheLevel) {
  const TrainPartsData part({"1", "えんとつ", "説明", "えんとつ"});
  EXPECT_EQ(part.getSpec(0), 1.0);
  EXPECT_EQ(part.getSpec(-2), 1.0);
  // 1.5 * 1.5 * 1.5 is 3.375, which binary floating point holds exactly, so the plain comparison
  // is enough. Levels of 0 and below leave the value unchanged at 1.
  EXPECT_EQ(part.getSpec(3), 3.375);
  EXPECT_EQ(part.kaigyouName(), "えんとつ");
}

TEST(MokuhyouData, TargetOfTheNextStar) {
  std::vector<std::string> f = {"3", "目標"};
  for (int i = 0; i < 10; ++i)
    f.push_back(std::to_string((i + 1) * 10));
  const MokuhyouData goal(f);
  // The argument is the number of stars already earned: with 0 the first target, 10, is next, and
  // with 9 the tenth, 100.
  EXPECT_EQ(goal.getMokuhyou(0), 10);
  EXPECT_EQ(goal.getMokuhyou(9), 100);
  // A goal with all ten stars, or a broken count, still reads one of its ten targets.
  EXPECT_EQ(goal.getMokuhyou(10), 100);
  EXPECT_EQ(goal.getMokuhyou(-1), 10);
}

TEST(ItemData, KeepsTextsAsWritten) {
  const ItemData item({"201", "サンゴのとびら", "3"});
  EXPECT_EQ(item.index(), 201);
  EXPECT_EQ(item.name(), "サンゴのとびら");
  // The description stays a text even when it is only a digit.
  EXPECT_EQ(item.setsumei(), "3");
}

}  // namespace
