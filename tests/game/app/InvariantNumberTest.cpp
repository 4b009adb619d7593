/*
 * Checks the conversion between numbers and text against tables of literal expectations, then with
 * random bit patterns, and last under a locale whose decimal sign is a comma. The tables fix the
 * exact spelling in one direction and the accepted or refused spellings in the other, where a
 * refused text gives an empty optional. The locale test changes settings of the whole process, so
 * it puts them back before it ends.
 */
#include "app/InvariantNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <filesystem>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct DoubleCase {
  double value;
  const char* text;
};

TEST(InvariantNumber, WritesDoublesWithTheFewestDigitsThatReadBack) {
  // The change to exponent form lies between 1e14, written out in full, and 1e15;
  // 999999999999999.9 is still just below it. At the small end 0.0001 stays plain and 0.00001
  // becomes 1E-05. The exponent carries its sign and at least two digits.
  const DoubleCase cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {2.0 / 3, "0.6666666666666666"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-1.5, "-1.5"},
      {100, "100"},
      {12345.678, "12345.678"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {999999999999999.9, "999999999999999.9"},
      {1171111111111641.0, "1.171111111111641E+15"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
      {9.99999e155, "9.99999E+155"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::nan(""), "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const DoubleCase& c : cases)
    EXPECT_EQ(InvariantNumber::toText(c.value), c.text) << c.text;
}

TEST(InvariantNumber, WritesFloatsWithTheFewestDigitsThatReadBack) {
  // 16777217 is 2^24 + 1, which a float cannot hold; it rounds to 16777216, so two rows expect one
  // text. Exponents start earlier than for doubles: 1234567 is plain, 12345678 is not.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},
      {1234567.f, "1234567"},
      {12345678.f, "1.2345678E+07"},
      {16777216.f, "1.6777216E+07"},
      {16777217.f, "1.6777216E+07"},
      {0.3f, "0.3"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {-2.5f, "-2.5"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(InvariantNumber::toText(value), text) << text;
}

// Every finite value written reads back as the same bits: money is saved and loaded this way.
TEST(InvariantNumber, WrittenNumbersReadBackExactly) {
  // The fixed seed gives the same patterns on every run, so a failure can be repeated.
  std::mt19937_64 bits(15);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t pattern = bits();
    double d = 0;
    std::memcpy(&d, &pattern, sizeof d);
    // NaN must be left out because it is unequal to itself and would fail the comparison below.
    // Skipping here also skips the float half of this pattern.
    if (!std::isfinite(d)) continue;
    const std::string text = InvariantNumber::toText(d);
    ASSERT_EQ(InvariantNumber::parseDouble(text), d) << text;
    // The low 32 bits serve as a float pattern of their own, so floats of very different sizes are
    // covered too.
    const auto half = static_cast<std::uint32_t>(pattern);
    float f = 0;
    std::memcpy(&f, &half, sizeof f);
    if (!std::isfinite(f)) continue;
    ASSERT_EQ(InvariantNumber::parseFloat(InvariantNumber::toText(f)), f) << InvariantNumber::toText(f);
  }
}

TEST(InvariantNumber, WritesIntegersAndTruthValues) {
  // The minimum has no positive counterpart in its own type: 2147483648 is one more than the int32
  // maximum, so negating it first would overflow.
  EXPECT_EQ(InvariantNumber::toText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(InvariantNumber::toText(std::numeric_limits<std::uint32_t>::max()), "4294967295");
  EXPECT_EQ(InvariantNumber::toText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(InvariantNumber::toText(true), "True");
  EXPECT_EQ(InvariantNumber::toText(false), "False");
}

TEST(InvariantNumber, ParsesTolerantly) {
  // Commas are accepted between digits before the decimal point without regard to group size, so
  // "1,2,3" is 123, but not in front or after the point. A value too large, such as 1e400, is
  // refused and does not become infinity.
  const std::pair<const char*, std::optional<double>> doubles[] = {
      {"0.333333333333333", 0.333333333333333},
      {"1E+15", 1e15},
      {"1E-05", 1e-5},
      {" 2.5\t", 2.5},
      {"+3", 3},
      {"-0.5", -0.5},
      {"1,234.5", 1234.5},
      {"1,2,3", 123},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"Infinity", kInf},
      {"-infinity", -kInf},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {",5", std::nullopt},
      {"1.5,0", std::nullopt},
      {"1e", std::nullopt},
      {"1e400", std::nullopt},
      {"inf", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, expected] : doubles)
    EXPECT_EQ(InvariantNumber::parseDouble(text), expected) << text;
  // NaN needs its own check, since two optionals holding NaN never compare equal.
  EXPECT_TRUE(std::isnan(*InvariantNumber::parseDouble("NaN")));
  // 12345680 lies below 2^24 and is exact as a float, so equality is a fair test.
  EXPECT_EQ(InvariantNumber::parseFloat("1.234568E+07"), 12345680.f);

  // Integers are read more strictly than doubles: no commas and no decimal point, only blanks
  // around the number and one sign. One past the maximum gives nothing instead of wrapping round.
  const std::pair<const char*, std::optional<std::int32_t>> ints[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+5", 5},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"++1", std::nullopt},
  };
  for (const auto& [text, expected] : ints)
    EXPECT_EQ(InvariantNumber::parseInt32(text), expected) << text;
  EXPECT_EQ(InvariantNumber::parseUInt32("4294967295"), 4294967295u);
  // The minus sign alone is no reason to refuse: -0 is zero and fits, while -1 does not.
  EXPECT_EQ(InvariantNumber::parseUInt32("-0"), 0u);
  EXPECT_EQ(InvariantNumber::parseUInt32("-1"), std::nullopt);
  EXPECT_EQ(InvariantNumber::parseUInt32("4294967296"), std::nullopt);
  EXPECT_EQ(InvariantNumber::parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(InvariantNumber::parseInt64("9223372036854775808"), std::nullopt);

  const std::pair<const char*, std::optional<bool>> bools[] = {
      {"True", true},   {"true", true},        {"TRUE", true},      {" False ", false},
      {"false", false}, {"yes", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : bools)
    EXPECT_EQ(InvariantNumber::parseBool(text), expected) << text;
}

/// A numpunct with "," decimals and "." grouping, as many European locales have.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds the byte value 3, not the digit: groups of three, repeated. Under this facet
  // 1234567.25 would print as 1.234.567,25.
  std::string do_grouping() const override { return "\3"; }
};

/// Compiles a German C locale into a temporary folder once; false when the machine cannot.
bool useGermanCLocale(const testing_support::TempDir& dir) {
  const std::string target = dir.file("de_DE.UTF-8");
  const std::string command = "localedef -i de_DE -f UTF-8 " + target + " >/dev/null 2>&1";
  // A failing exit status is not enough to give up; if the locale was written all the same, it is
  // used.
  if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target)) return false;
  // This has to come before setlocale, which looks in this folder for the locale.
  setenv("LOCPATH", dir.path().c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
}

TEST(InvariantNumber, IgnoresTheProcessLocale) {
  testing_support::TempDir dir;
  const bool cLocale = useGermanCLocale(dir);
  // A facet made with the default reference count belongs to the locale, which deletes it, so the
  // bare new needs no matching delete.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Without the German C locale the test still runs against the C++ locale alone; the report
  // records which of the two happened.
  RecordProperty("c_locale_with_comma_decimals", cLocale ? "yes" : "unavailable");

  EXPECT_EQ(InvariantNumber::toText(0.5), "0.5");
  EXPECT_EQ(InvariantNumber::toText(1234567.25), "1234567.25");
  EXPECT_EQ(InvariantNumber::toText(0.1f), "0.1");
  EXPECT_EQ(InvariantNumber::toText(1.5e20), "1.5E+20");
  EXPECT_EQ(InvariantNumber::parseDouble("0.5"), 0.5);
  EXPECT_EQ(InvariantNumber::parseDouble("1,234.5"), 1234.5);
  EXPECT_EQ(InvariantNumber::parseFloat("2.25"), 2.25f);

  // The checks above are EXPECTs, which do not leave the function, so this is reached even when
  // one of them fails.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

}  // namespace
