/*
 * Checks Tutility's text helpers against small tables, with zero, negative, wrapping and empty
 * input among the rows.
 */
#include "app/Tutility.h"

#include <gtest/gtest.h>

namespace {

// Hours are dropped and not carried into the minutes: 3661 seconds is 1:01:01 and reads "01:01".
// Negative times read as zero.
TEST(Tutility, MinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"},   {-5, "00:00"},   {1, "00:01"},    {59, "00:59"},   {60, "01:00"},
      {600, "10:00"}, {3599, "59:59"}, {3600, "00:00"}, {3661, "01:01"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Tutility::secHenkan(seconds), text) << seconds;
}

// Hours have no leading zero and do not roll over into days: 90061 seconds gives 25 hours.
TEST(Tutility, HoursMinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {
      {0, "0:00:00"},    {-1, "0:00:00"},     {59, "0:00:59"},
      {3661, "1:01:01"}, {36000, "10:00:00"}, {90061, "25:01:01"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Tutility::secHenkanHour(seconds), text) << seconds;
}

// The half-width and full-width signs each become one line break, so two in a row give two.
TEST(Tutility, LineBreaksFromAtSigns) {
  const std::pair<const char*, const char*> cases[] = {
      {"いち＠に@さん", "いち\nに\nさん"},
      {"no markers", "no markers"},
      {"@@", "\n\n"},
      {"＠", "\n"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Tutility::kaigyoHenkan(text), expected) << text;
}

}  // namespace
