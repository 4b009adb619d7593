// The small helpers nothing in the game calls yet: the find-only singleton, the older number and
// time texts, nested integer lists and the GET with a time-out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MyUtil.h"
#include "app/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/TimeOutManager.h"
#include "support/LoopbackServer.h"
#include "support/NetWait.h"

namespace {

// A component type private to this test, so no instance exists until the test places one.
class FoundOnly : public SingletonMonoBehaviour<FoundOnly> {
  ENGINE_COMPONENT(FoundOnly)
};

TEST(SingletonMonoBehaviour, FindsTheLoadedInstanceAndNeverMakesOne) {
  // Capture is switched on for the whole log, not for one world, so old lines are cleared first
  // and it is switched off again at the end.
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  {
    engine::World world;
    EXPECT_EQ(FoundOnly::Instance(), nullptr);
    // The text is matched letter for letter, with no space after the type's name.
    EXPECT_TRUE(engine::Log::capturedContains("FoundOnlyis nothing"));
    EXPECT_EQ(world.findObjectOfType<FoundOnly>(), nullptr) << "nothing was created";
    FoundOnly* placed = world.createObject("placed")->addComponent<FoundOnly>();
    EXPECT_EQ(FoundOnly::Instance(), placed);
    // Asked twice, so that a repeated lookup is covered as well as the first.
    EXPECT_EQ(FoundOnly::Instance(), placed);
  }
  engine::Log::setCapture(false);
}

TEST(MyUtil, OlderNumberAndTimeTexts) {
  EXPECT_EQ(MyUtil::numberFormat(1234567), "1234567");
  EXPECT_EQ(MyUtil::numberFormat(-42), "-42");
  // Milliseconds are cut, not rounded, so 999 is still 0 seconds. Negative times show as zero, and
  // minutes run on past 99 instead of turning into hours. The two formats differ just in the
  // leading zero of the minutes.
  const std::tuple<int64_t, const char*, const char*> times[] = {
      {0, "00:00", "0:00"},       {999, "00:00", "0:00"},      {5000, "00:05", "0:05"},
      {65000, "01:05", "1:05"},   {600000, "10:00", "10:00"},  {6000000, "100:00", "100:00"},
      {-3000, "00:00", "0:00"},
  };
  for (const auto& [ms, mmss, mss] : times) {
    EXPECT_EQ(MyUtil::MSecToMMSS(ms), mmss) << ms;
    EXPECT_EQ(MyUtil::MSecToMSS(ms), mss) << ms;
  }
  // Digits become full width while letters and the hyphen stay as they are.
  EXPECT_EQ(MyUtil::HanToZenNum("A01-789"), "A０１-７８９");
  EXPECT_EQ(MyUtil::HanToZenNum("ペンギン"), "ペンギン");
  // The whole text must be an integer in range, with blanks around it and a sign allowed; anything
  // else gives 0. The lowest value is written as a subtraction because 2147483648 alone does not
  // fit in an int.
  const std::pair<const char*, int32_t> ints[] = {
      {"12", 12}, {" -7 ", -7}, {"+3", 3}, {"", 0}, {"1.5", 0}, {"abc", 0},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", 0},
  };
  for (const auto& [text, value] : ints)
    EXPECT_EQ(MyUtil::Int(text), value) << text;
  // The cast picks the text overload for a null pointer, which reads as 0.
  EXPECT_EQ(MyUtil::Int(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(MyUtil::Int(int32_t{-9}), -9);
  EXPECT_EQ(MyUtil::Int(2.9f), 2);
  // Rounds down, not towards zero.
  EXPECT_EQ(MyUtil::Int(-2.1f), -3);
  // Each letter stands for another factor of 1000, A for 10^3 up to Z for 10^78, and decimals are
  // cut: 1234567 is 1.234567B, shown as 1.234B or 1.23B. 999999.9 therefore stays below 1B, and
  // 1e81, which would need a letter after Z, is held at the largest text.
  const std::tuple<double, const char*, const char*> money[] = {
      {0, "0", "0"},
      {999.9, "999", "999"},
      {1000, "1.000A", "1.00A"},
      {1234567, "1.234B", "1.23B"},
      {999999.9, "999.999A", "999.99A"},
      {2.5e78, "2.500Z", "2.50Z"},
      {1e81, "999.999Z", "999.99Z"},
  };
  for (const auto& [value, l3, l2] : money) {
    EXPECT_EQ(MyUtil::getMoneyFormat(value), l3) << value;
    EXPECT_EQ(MyUtil::getMoneyFormatL5(value), l2) << value;
  }
}

TEST(MyUtil, DayOfAClockValue) {
  // 64 bits wide, since the products below run far past 32 bits.
  constexpr int64_t kDay = 86400000;
  // Clock values count milliseconds from the start of year 1, so 0 is day 1 of month 1. In the
  // second case 31 days pass January, and 3723004 is 1 h, 2 min, 3 s and 4 ms. The last case is
  // day 366 of a leap year.
  const std::pair<int64_t, MyUtil::DateTime> cases[] = {
      {0, {1, 1, 1, 0, 0, 0, 0}},
      {kDay * 31 + 3723004, {1, 2, 1, 1, 2, 3, 4}},
      {kDay * 719162, {1970, 1, 1, 0, 0, 0, 0}},        // the Unix epoch
      {kDay * 730179 - 1, {2000, 2, 29, 23, 59, 59, 999}},  // a leap day of a century leap year
      {kDay * 739250, {2024, 12, 31, 0, 0, 0, 0}},
  };
  for (const auto& [ms, day] : cases) {
    const MyUtil::DateTime d = MyUtil::GetDayByMsec(ms);
    EXPECT_EQ(d, day) << ms << " gave " << d.year << "-" << d.month << "-" << d.day << " " << d.hour << ":"
                      << d.minute << ":" << d.second << "." << d.millisecond;
  }
}

// Tabs part the lists and commas the numbers, so the empty middle list shows as two tabs in a row.
TEST(MyUtil, NestedListsRoundTripThroughTabs) {
  const std::vector<std::vector<int32_t>> lists{{3, 0, 12}, {}, {-5}};
  const std::string text = MyUtil::ListListToString(lists);
  EXPECT_EQ(text, "3,0,12\t\t-5");
  EXPECT_EQ(MyUtil::StringToListList(text), lists);
  EXPECT_EQ(MyUtil::ListListToString({}), "");
  // No lists and one empty list share the same text, and it reads back as one empty list.
  EXPECT_EQ(MyUtil::StringToListList(""), (std::vector<std::vector<int32_t>>{{}}));
  // The blank after the trailing comma counts as a 0, and the tab opens a second, empty list.
  EXPECT_EQ(MyUtil::StringToListList("1,\t"), (std::vector<std::vector<int32_t>>{{1, 0}, {}}));
}

TEST(TimeOutManager, AnswersErrorsAndTimeOuts) {
  LoopbackServer server;
  server.http().Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
  server.http().Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
  server.http().Get("/silent", [&](const httplib::Request&, httplib::Response& r) {
    // Holds the answer back far longer than the 0.3 second limit of its case.
    server.hold(5);
    r.set_content("late", "text/plain");
  });
  // Started after the routes are in place, so no request can arrive before its handler.
  server.start();
  struct Case {
    const char* path;
    float timeOut;
    const char* result;
    bool error, timeOut_;
  } cases[] = {
      {"/ok", 10, "hello", false, false},
      {"/missing", 10, "", true, false},
      {"/silent", 0.3f, "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new world per case, so no request or result carries over.
    engine::World world;
    auto* t = world.createObject("timeout")->addComponent<TimeOutManager>();
    t->timeOut = c.timeOut;
    t->request("http://" + server.host() + c.path);
    // The request runs on while frames pass; the answer is read once done is set.
    EXPECT_TRUE(t->isRunning());
    ASSERT_TRUE(framesUntil(world, [t] { return t->done; }));
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(t->result, c.result);
    // A time-out counts as an error too, while a 404 is an error without the time-out flag. Both
    // leave the result empty.
    EXPECT_EQ(t->isError, c.error);
    EXPECT_EQ(t->isTimeOut, c.timeOut_);
  }
}

}  // namespace
