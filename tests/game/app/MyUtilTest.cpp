/*
 * Checks the static MyUtil helpers by comparing exact results. They take no world argument, so a
 * test that needs a clock, analytics or the platform constructs an engine::World before its first
 * call. Time tests then pin that world's clock, which makes the expected milliseconds computable.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "engine/ads/Analytics.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

TEST(MyUtil, RandomIntegersIncludeBothEndsEvenly) {
  engine::World world;
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(MyUtil::xGetRandom(3, 3), 3);
  std::array<int, 8> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int32_t r = MyUtil::xGetRandom(1, 6);
    // Both bounds are ASSERTs because they leave the test before counts[r] is indexed with a value
    // outside the array.
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 6);
    ++counts[r];
  }
  // 60000 draws over 6 faces average 10000 each with a standard deviation near 91, so a band of
  // 500 practically never fails by chance.
  for (int face = 1; face <= 6; ++face)
    EXPECT_NEAR(counts[face], 10000, 500) << face;
  // A range that ends at INT_MAX catches an int overflow from computing an exclusive end as max +
  // 1.
  const int32_t top = MyUtil::xGetRandom(INT_MAX - 1, INT_MAX);
  EXPECT_GE(top, INT_MAX - 1);
}

TEST(MyUtil, ClockIsTheWorldsLocalWallClockInMilliseconds) {
  engine::World world;
  const int64_t start = engine::WallClock::ticksOf(2027, 3, 1, 12, 30, 15);
  world.clock().setManual(start);
  // Clock ticks are 100 ns, so 10000 make one millisecond; the shift is in seconds, so 1.5 adds
  // 1500.
  EXPECT_EQ(MyUtil::GetMsec(), start / 10000);
  world.clock().shift(1.5);
  EXPECT_EQ(MyUtil::GetMsec(), start / 10000 + 1500);
}

TEST(MyUtil, ElapsedTimeIsNeverNegative) {
  engine::World world;
  world.clock().setManual(engine::WallClock::ticksOf(2027, 3, 1));
  const int64_t now = MyUtil::GetMsec();
  const struct {
    int64_t prev;
    int64_t elapsed;
  } cases[] = {
      {0, 0}, {-5, 0}, {now, 0}, {now - 60000, 60000}, {now + 60000, 0} /* clock set back */, {1, now - 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MyUtil::getElapsedTime(c.prev), c.elapsed) << c.prev;
}

TEST(MyUtil, IntegerListsRoundTripAsCommaText) {
  const struct {
    std::vector<int32_t> list;
    std::string text;
  } written[] = {
      {{3, 0, 12}, "3,0,12"}, {{5}, "5"}, {{}, ""}, {{-7, INT_MIN, INT_MAX}, "-7,-2147483648,2147483647"}};
  for (const auto& c : written) {
    EXPECT_EQ(MyUtil::ListToString(c.list), c.text);
    // The empty list is no round trip: it writes "", which reads back as {0}.
    if (!c.list.empty()) {
      EXPECT_EQ(MyUtil::StringToList(c.text), c.list) << c.text;
    }
  }
  // An empty element reads as 0 without being counted, while text, a fraction or an overflowing
  // number reads as 0 and is counted.
  const struct {
    std::string text;
    std::vector<int32_t> list;
    int unreadable;
  } read[] = {
      {"", {0}, 0},
      {"1,,2", {1, 0, 2}, 0},
      {"4,", {4, 0}, 0},
      {" 8 , +9,-1", {8, 9, -1}, 0},
      {"1,x,3", {1, 0, 3}, 1},
      {"99999999999", {0}, 1},
      {"2.5,3", {0, 3}, 1},
  };
  for (const auto& c : read) {
    int unreadable = 0;
    EXPECT_EQ(MyUtil::StringToList(c.text, &unreadable), c.list) << c.text;
    EXPECT_EQ(unreadable, c.unreadable) << c.text;
  }
}

TEST(MyUtil, AnalyticsEventsAndOutsidePages) {
  engine::World world;
  world.module<engine::Platform>().setHeadless(true);
  MyUtil::SendCustomEvent("");
  MyUtil::SendCustomEvent("rewardKayakuKaifuku");
  EXPECT_EQ(world.module<engine::Analytics>().sentEvents(), std::vector<std::string>{"rewardKayakuKaifuku"});
  // The domain is static and outlives the world, so it is put back for later tests.
  const std::string saved = MainEngine::domain;
  MainEngine::domain = "promo.example:8080";
  EXPECT_TRUE(MyUtil::_review());
  MainEngine::domain = "bad host/";
  EXPECT_FALSE(MyUtil::_review());
  MainEngine::domain = saved;
  EXPECT_EQ(world.module<engine::Platform>().openedUrls(),
            std::vector<std::string>{"http://promo.example:8080/api_v1/review.php?app_id=174"});
}

TEST(MyUtil, TrimAndHierarchyPath) {
  EXPECT_EQ(MyUtil::trim(" \r\n ng.example \n"), "ng.example");
  EXPECT_EQ(MyUtil::trim(" \n "), "");
  EXPECT_EQ(MyUtil::trim("a b"), "a b");
  engine::World world;
  engine::GameObject* root = world.createObject("GameScene");
  engine::GameObject* child = world.createObject("UILayer", root);
  engine::GameObject* leaf = world.createObject("okButton", child);
  EXPECT_EQ(MyUtil::GetHierarchyPath(*leaf), "GameScene/UILayer/okButton");
  EXPECT_EQ(MyUtil::GetHierarchyPath(*root), "GameScene");
}
