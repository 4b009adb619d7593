/*
 * Tests what time away from the game brings: houchiStart stamps the departure, and houchiEnd turns
 * the time since the stored stamps into an income and moves the timers on. The stamps lie in the
 * store under deactiveTime_money and deactiveTime_other, and two flags in Pro decide whether
 * houchiStart may replace them. Income that is not collected holds its stamp, so a further absence
 * adds to the same stretch. The exact comparisons with MyUtil::GetMsec() need a clock that stands
 * still between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/MyUtil.h"
#include "data/MySQL.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "support/StateHarness.h"
#include "support/TempDir.h"

namespace {

using SM = StatusManager;

// In milliseconds, the unit of the stamps; keikaSec and the timers count seconds.
constexpr int64_t kHour = 3600 * 1000;

/// A new game in a fresh world, with an income of 2.5 coins a second.
class HouchiTest : public ::testing::Test {
 protected:
  // The order of these members matters: the harness needs the folder's path, state comes from
  // booting the harness, and pro is fetched once that world is up.
  testing_support::TempDir dir;
  StateHarness harness{dir.path()};
  SM& state = harness.boot();
  Pro& pro = *Pro::Instance();

  void SetUp() override { state.spec = 2.5; }

  /// Both stored stamps this many milliseconds before now.
  void awayFor(int64_t ms) {
    harness.store().data.insert_or_assign("deactiveTime_money", MyUtil::GetMsec() - ms);
    harness.store().data.insert_or_assign("deactiveTime_other", MyUtil::GetMsec() - ms);
  }
  // Throws if the key is missing or holds another kind than int64_t, so call it only after a stamp
  // of that kind was stored.
  int64_t stored(const char* key) { return std::get<int64_t>(harness.store().data.at(key)); }
};

}  // namespace

TEST(Houchi, IncomeIsCappedAndTimersCaughtUpAtOnce) {
  const struct {
    const char* what;
    int64_t awayMs;
    std::function<void(SM&)> setup;
    double income;
    int32_t keikaSec;
    // The money flag around houchiEnd. An income above zero turns it to 0, which holds the stamp;
    // the 59-second and future stamps set it to 1; a long absence without income leaves it as it
    // was.
    int32_t okMoneyBefore, okMoneyAfter;
    std::function<void(const SM&)> check;
  } cases[] = {
      {"59 s: no income, timers still move", 59'999, [](SM&) {}, 0, 59, 0, 1,
       [](const SM& s) { EXPECT_EQ(s.worldHeartInterval, 120 - 59); }},
      {"5 hours: capped at 3 hours", 5 * kHour, [](SM&) {}, 2.5 * 10800, 10800, 1, 0,
       [](const SM& s) {
         // Three hours are 10800 seconds. A timer loses the whole counted time in one step and may
         // end far below zero, here at 120 - 10800 = -10680.
         EXPECT_EQ(s.worldHeartInterval, 120 - 10800);
         EXPECT_EQ(s.gachaNum, SM::GACHA_NUM_MAX);
       }},
      {"long: gunpowder topped up, capsules refilled", 10 * kHour,
       [](SM& s) {
         s.kayakuInterval = 900;
         // The interval of 900 fits 12 times into 10800, yet the stock of 1 is raised to 3 and not
         // to 13. The next case shows that a stock of 8 is left alone.
         s.kayaku = 1;
         s.gachaNum = 0;
         s.gachaInterval = 300;
         s.loginBonusInterval = 100;
         s.skillSpecUpInterval = 1799;
       },
       2.5 * 10800, 10800, 1, 0,
       [](const SM& s) {
         EXPECT_EQ(s.kayaku, 3);
         EXPECT_EQ(s.kayakuInterval, 900 - 10800);
         EXPECT_EQ(s.gachaNum, SM::GACHA_NUM_MAX);
         EXPECT_EQ(s.gachaInterval, 300 - 10800);
         EXPECT_EQ(s.loginBonusInterval, 100 - 10800);
         EXPECT_EQ(s.skillSpecUpInterval, 1799 - 10800);
       }},
      {"long with capsules left and plenty of gunpowder", 10 * kHour,
       [](SM& s) {
         s.gachaNum = 2;
         s.kayaku = 8;
       },
       2.5 * 10800, 10800, 1, 0,
       [](const SM& s) {
         EXPECT_EQ(s.gachaNum, 2);
         EXPECT_EQ(s.kayaku, 8);
       }},
      {"stamp in the future (clock set back)", -kHour, [](SM& s) { s.worldNejiInterval = 50; }, 0, 0, 0, 1,
       [](const SM& s) { EXPECT_EQ(s.worldNejiInterval, 50); }},
      {"years away", 3LL * 365 * 24 * kHour, [](SM& s) { s.items[SM::ANIMAL_ITEM_INDEX_ADD + 2] = 2; },
       2.5 * 12000, 12000, 1, 0, [](const SM& s) { EXPECT_EQ(s.worldHeartInterval, 120 - 12000); }},
      {"no income", 2 * kHour, [](SM& s) { s.spec = 0; }, 0, 7200, 1, 1, [](const SM&) {}},
      {"no income keeps a held stamp held", 2 * kHour, [](SM& s) { s.spec = 0; }, 0, 7200, 0, 0,
       [](const SM&) {}},
      {"income beyond the money limit", 5 * kHour, [](SM& s) { s.spec = SM::MONEY_MAX; }, SM::MONEY_MAX,
       10800, 1, 0, [](const SM&) {}},
      {"income not a number", 5 * kHour, [](SM& s) { s.spec = std::numeric_limits<double>::quiet_NaN(); }, 0,
       10800, 1, 1, [](const SM&) {}},
      {"negative income", 5 * kHour, [](SM& s) { s.spec = -3; }, 0, 10800, 1, 1, [](const SM&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir caseDir;
    StateHarness run(caseDir.path());
    SM& s = run.boot();
    s.spec = 2.5;
    c.setup(s);
    Pro::Instance()->setDeactiveOK_money(c.okMoneyBefore);
    Pro::Instance()->setDeactiveOK_other(0);
    // Written after the boot, because starting a new game stores stamps of its own under these
    // keys.
    run.store().data.insert_or_assign("deactiveTime_money", MyUtil::GetMsec() - c.awayMs);
    run.store().data.insert_or_assign("deactiveTime_other", MyUtil::GetMsec() - c.awayMs);
    const double money = s.money;
    const double income = s.houchiEnd();
    EXPECT_TRUE(std::isfinite(income));
    EXPECT_DOUBLE_EQ(income, c.income);
    // Whole seconds after the cap: 59'999 ms give 59, five hours give 10800. The case with an item
    // level of 2 reaches 12000, so the cap depends on the items owned.
    EXPECT_EQ(s.keikaSec, c.keikaSec);
    EXPECT_EQ(s.money, money) << "the income is returned, not added";
    EXPECT_EQ(Pro::Instance()->getDeactiveOK_money(), c.okMoneyAfter);
    EXPECT_EQ(Pro::Instance()->getDeactiveOK_other(), 1);
    EXPECT_EQ(s.deactiveTime_money, MyUtil::GetMsec());
    EXPECT_EQ(s.deactiveTime_other, MyUtil::GetMsec());
    c.check(s);
  }
}

TEST_F(HouchiTest, MissingOrUnreadableStampsMeanNoAbsence) {
  const struct {
    const char* what;
    std::function<void(MySQL&)> stamp;
  } cases[] = {
      {"absent", [](MySQL& so) { so.data.erase("deactiveTime_money"), so.data.erase("deactiveTime_other"); }},
      {"zero",
       [](MySQL& so) {
         // Taken as a real time, a zero or negative stamp would lie decades back and earn the full
         // capped income.
         so.data.insert_or_assign("deactiveTime_money", int64_t{0}),
             so.data.insert_or_assign("deactiveTime_other", int64_t{0});
       }},
      {"negative",
       [](MySQL& so) {
         so.data.insert_or_assign("deactiveTime_money", int64_t{-kHour}),
             so.data.insert_or_assign("deactiveTime_other", int64_t{-kHour});
       }},
      {"text",
       [](MySQL& so) {
         so.data.insert_or_assign("deactiveTime_money", std::string("yesterday")),
             so.data.insert_or_assign("deactiveTime_other", SaveList<std::string>{});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.stamp(harness.store());
    // Set anew in each pass, so that a timer moved by one case cannot carry over into the next.
    state.worldHeartInterval = 100;
    EXPECT_EQ(state.houchiEnd(), 0);
    EXPECT_EQ(state.keikaSec, 0);
    EXPECT_EQ(state.worldHeartInterval, 100);
  }
  // A stamp stored by an older version as a number of another kind still counts.
  harness.store().data.insert_or_assign("deactiveTime_money", static_cast<double>(MyUtil::GetMsec() - kHour));
  // One hour gives 2.5 * 3600 = 9000, although deactiveTime_other still holds the list from the
  // last case: the money stamp is read on its own.
  EXPECT_DOUBLE_EQ(state.houchiEnd(), 2.5 * 3600);
}

TEST_F(HouchiTest, StampsAreRestampedOnlyWhereAllowed) {
  awayFor(kHour);
  const int64_t old = MyUtil::GetMsec() - kHour;
  const struct {
    int32_t okMoney, okOther;
    bool moneyRestamped, otherRestamped;
  } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
  for (const auto& c : cases) {
    awayFor(kHour);
    pro.setDeactiveOK_money(c.okMoney);
    pro.setDeactiveOK_other(c.okOther);
    state.houchiStart();
    EXPECT_EQ(stored("deactiveTime_money"), c.moneyRestamped ? MyUtil::GetMsec() : old);
    EXPECT_EQ(stored("deactiveTime_other"), c.otherRestamped ? MyUtil::GetMsec() : old);
    // The state's copy follows the store even when the stamp is held, so it then shows the old
    // time and not the present one.
    EXPECT_EQ(state.deactiveTime_money, stored("deactiveTime_money"));
  }
  // houchiStart saves: a new run reads the stamps from the file once they are committed.
  ASSERT_TRUE(harness.store().waitForFlushes().ok());
  // The last case allowed both stamps, so the file must now hold the present time instead of the
  // one an hour ago.
  StateHarness next(dir.path());
  EXPECT_EQ(std::get<int64_t>(next.store().data.at("deactiveTime_money")), MyUtil::GetMsec());
}

TEST_F(HouchiTest, UncollectedIncomeKeepsAccruingFromTheFirstStamp) {
  pro.setDeactiveOK_money(1);
  pro.setDeactiveOK_other(1);
  state.houchiStart();
  harness.shiftClock(3600);
  EXPECT_DOUBLE_EQ(state.houchiEnd(), 2.5 * 3600);
  EXPECT_EQ(pro.getDeactiveOK_money(), 0) << "held until the player collects";
  state.houchiStart();  // left again without collecting
  harness.shiftClock(3600);
  // The flag was 0, so the second houchiStart kept the first stamp and both hours count: 2.5 *
  // 7200 = 18000, not the 9000 of the last hour alone.
  EXPECT_DOUBLE_EQ(state.houchiEnd(), 2.5 * 7200);
  EXPECT_EQ(state.keikaSec, 7200);
  harness.shiftClock(5 * 3600);
  EXPECT_DOUBLE_EQ(state.houchiEnd(), 2.5 * 10800) << "still capped";
}

TEST_F(HouchiTest, NothingIsCreditedWithoutASave) {
  // The key's presence decides, not its value: a new game stores loadOK as false, and the tests
  // above still earn income with it.
  harness.store().data.erase("loadOK");
  awayFor(kHour);
  EXPECT_EQ(state.houchiEnd(), 0);
  EXPECT_FALSE(state.loadOK);
}
