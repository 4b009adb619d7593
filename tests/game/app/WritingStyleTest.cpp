/*
 * Checks how WritingStyle shortens amounts of money: the value is divided by a thousand per step,
 * cut to two decimals and given a letter suffix for the number of steps.
 */
#include "app/WritingStyle.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct MoneyCase {
  double value;
  const char* whole;
  const char* decimals;
  const char* unit;
};

// 1234567 takes two steps to 1.234567, which is cut to 1.23 with suffix C. AZ, at 10 to the power
// 153, is the last suffix, so 10 to the power 160 stays at 999.99 instead of growing longer.
TEST(WritingStyle, MoneyTextStepsEveryThousandAndCutsToHundredths) {
  const MoneyCase cases[] = {
      {0, "0.", "00", "A"},
      {12.5, "12.", "50", "A"},
      {999.5, "999.", "99", "A"},
      {999.999, "999.", "99", "A"},
      {0.004, "0.", "00", "A"},
      {0.29, "0.", "28", "A"},  // 0.29 × 100 is 28.999… in binary, and the amount is cut
      {-5.5, "-5.", "50", "A"},
      {1000, "1.", "00", "B"},
      {999999, "999.", "99", "B"},
      {1000000, "1.", "00", "C"},
      {1234567, "1.", "23", "C"},
      {1e12, "1.", "00", "E"},
      {2.5e78, "2.", "50", "AA"},
      {std::pow(10.0, 153), "1.", "00", "AZ"},
      {std::pow(10.0, 160), "999.", "99", "AZ"},
      {9.99999e155, "999.", "99", "AZ"},
  };
  for (const MoneyCase& c : cases) {
    const auto parts = WritingStyle::convertMoneyStyleArray(c.value, true);
    EXPECT_EQ(parts[0], c.whole) << c.value;
    EXPECT_EQ(parts[1], c.decimals) << c.value;
    EXPECT_EQ(parts[2], c.unit) << c.value;
  }
}

// Passing false drops the dot from the whole part; the joined form keeps it.
TEST(WritingStyle, WithoutDotAndJoined) {
  EXPECT_EQ(WritingStyle::convertMoneyStyleArray(1234567, false)[0], "1");
  EXPECT_EQ(WritingStyle::convertMoneyStyle(1234567), "1.23C");
  EXPECT_EQ(WritingStyle::convertMoneyStyle(5), "5.00A");
}

// The index is the number of thousand steps: 26 letters, then AA to AZ, make 52. Indexes outside 0
// to 51 give an empty suffix.
TEST(WritingStyle, SuffixTable) {
  ASSERT_EQ(WritingStyle::siArray.size(), 52u);
  const std::pair<int, const char*> cases[] = {{0, "A"},   {1, "B"}, {25, "Z"}, {26, "AA"},
                                               {51, "AZ"}, {-1, ""}, {52, ""}};
  for (const auto& [num, suffix] : cases)
    EXPECT_EQ(WritingStyle::getSI(num), suffix) << num;
}

}  // namespace
