/*
 * Pins down the text format that turns a save value into a database row and back. createRecord()
 * gives the row its type tag and text; readRecord() decodes such a row into a SaveValue and
 * returns a status, with a reason on failure. The checks are largely tables of cases run in a loop
 * and compared through ValueEquals(), whose own strictness is tested last because the others lean
 * on it. Texts are compared character by character, so a changed tag, separator or number format
 * fails here.
 */
#include "data/MySQLEncoding.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "data/MySQLUtility.h"

namespace {

using Status = MySQLEncoding::RowStatus;

// Encodes the value and joins tag and text for failure messages: int32 -5 gives "PI [-5]". An
// absent column gets a placeholder, so a NULL text can be told from an empty one, which shows as
// [].
std::string describe(const SaveValue& value) {
  const etc_data row = MySQLEncoding::createRecord("k", value);
  return row.type.value_or("<null tag>") + " [" + row.value.value_or("<NULL>") + "]";
}

// Sets the entries in the order given, and that order is part of the result: ValueEquals() tells
// {a, b} from {b, a}, so an expected dictionary must list its keys in the order the reader
// produces them.
SaveDictionary dictionary(std::initializer_list<std::pair<std::string, SaveDictionaryValue>> entries) {
  SaveDictionary out;
  for (const auto& [key, value] : entries)
    out.set(key, value);
  return out;
}

SaveSubDictionary subDictionary(std::initializer_list<std::pair<std::string, SaveScalar>> entries) {
  SaveSubDictionary out;
  for (const auto& [key, value] : entries)
    out.set(key, value);
  return out;
}

// One value with the exact tag and text it must be written as. readsBack is needed where the text
// does not keep the kind: a dictionary's int32 2 comes back as the text "2".
struct RoundTrip {
  const char* name;
  SaveValue value;
  const char* tag;
  const char* text;
  std::optional<SaveValue> readsBack = std::nullopt;  // when it differs from value
};

// A tag starts with P for a single value, V for a list and VV for a list of lists, followed by the
// element kind; float is F on its own but N in lists. Doubles switch to exponent form between
// 1e14, written out in full, and 1e15, and between 0.0001 and 0.00001, which becomes 1E-05.
std::vector<RoundTrip> roundTrips() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  using OptInt = std::optional<std::int32_t>;
  using OptText = std::optional<std::string>;
  // Each list element ends in LF, so no texts give "" while one empty text gives a lone LF. In
  // lists of lists each element ends in TAB and each row in LF: {{1, 2}, {3}} becomes 1 TAB 2 TAB
  // LF 3 TAB LF. An optional list shares the tag of the plain one and comes back as optional
  // because it holds a null, so those cases each contain one. Outer dictionary keys are written
  // sorted, but inner ones keep their order, d before c.
  return {
      {"empty text", std::string(), "PS", ""},
      {"text with LF", std::string("a\nb"), "PS", "a\nb"},
      {"text with TAB, & and =", std::string("x\ty&z=w"), "PS", "x\ty&z=w"},
      {"the text null", std::string("null"), "PS", "null"},
      {"float", 0.1f, "PF", "0.1"},
      {"float of seven digits", 1234567.f, "PF", "1234567"},
      {"float past seven digits", 12345678.f, "PF", "1.2345678E+07"},
      {"int32", std::int32_t{-5}, "PI", "-5"},
      {"truth", true, "PB", "True"},
      {"falsehood", false, "PB", "False"},
      {"uint32", std::uint32_t{4294967295u}, "PUI", "4294967295"},
      {"double third", 1.0 / 3, "PD", "0.3333333333333333"},
      {"money past fifteen digits", 1171111111111641.0, "PD", "1.171111111111641E+15"},
      {"double 1e15", 1e15, "PD", "1E+15"},
      {"double 1e14", 1e14, "PD", "100000000000000"},
      {"double 0.0001", 0.0001, "PD", "0.0001"},
      {"double 0.00001", 0.00001, "PD", "1E-05"},
      {"double money cap", 9.99999e155, "PD", "9.99999E+155"},
      {"double NaN", nan, "PD", "NaN"},
      {"double infinity", inf, "PD", "Infinity"},
      {"double minus infinity", -inf, "PD", "-Infinity"},
      {"int64", std::numeric_limits<std::int64_t>::min(), "PL", "-9223372036854775808"},
      {"texts with an empty one", SaveList<std::string>{"a", "", "b"}, "VS", "a\n\nb\n"},
      {"one empty text", SaveList<std::string>{""}, "VS", "\n"},
      {"no texts", SaveList<std::string>{}, "VS", ""},
      {"int32 list", SaveList<std::int32_t>{1, -2, 3}, "VI", "1\n-2\n3\n"},
      {"float list", SaveList<float>{0.5f, 1234567.f}, "VN", "0.5\n1234567\n"},
      {"truth list", SaveList<bool>{true, false}, "VB", "True\nFalse\n"},
      {"uint32 list", SaveList<std::uint32_t>{0, 7}, "VUI", "0\n7\n"},
      {"int64 list", SaveList<std::int64_t>{-1, 1LL << 40}, "VL", "-1\n1099511627776\n"},
      {"double list", SaveList<double>{0.1, 1e15}, "VD", "0.1\n1E+15\n"},
      {"optional int32 list", SaveList<OptInt>{1, std::nullopt}, "VI", "1\nnull\n"},
      {"optional text list", SaveList<OptText>{"a", std::nullopt}, "VS", "a\nnull\n"},
      {"int32 lists", SaveList2D<std::int32_t>{{1, 2}, {3}}, "VVI", "1\t2\t\n3\t\n"},
      {"an empty row", SaveList2D<std::int32_t>{{}, {4}}, "VVI", "\n4\t\n"},
      {"no rows", SaveList2D<std::string>{}, "VVS", ""},
      {"text lists", SaveList2D<std::string>{{"x", ""}, {"y"}}, "VVS", "x\t\t\ny\t\n"},
      {"truth lists", SaveList2D<bool>{{true}}, "VVB", "True\t\n"},
      {"float lists", SaveList2D<float>{{0.25f}}, "VVN", "0.25\t\n"},
      {"uint32 lists", SaveList2D<std::uint32_t>{{9}}, "VVUI", "9\t\n"},
      {"int64 lists", SaveList2D<std::int64_t>{{-9}}, "VVL", "-9\t\n"},
      {"double lists", SaveList2D<double>{{2.5}}, "VVD", "2.5\t\n"},
      {"optional lists", SaveList2D<OptInt>{{std::nullopt, 2}}, "VVI", "null\t2\t\n"},
      {"dictionary", dictionary({{"b", std::int32_t{2}}, {"a", std::string("x")}}), "A",
       "&key1=a&value=x\n&key1=b&value=2\n",
       SaveValue(dictionary({{"a", std::string("x")}, {"b", std::string("2")}}))},
      {"dictionary with null", dictionary({{"n", SaveNull()}, {"t", true}}), "A",
       "&key1=n&value=null\n&key1=t&value=True\n",
       SaveValue(dictionary({{"n", std::string("null")}, {"t", std::string("True")}}))},
      {"value holding =", dictionary({{"k", std::string("a=b")}}), "A", "&key1=k&value=a=b\n"},
      {"empty dictionary", SaveDictionary(), "A", ""},
      {"nested dictionary",
       dictionary({{"a", std::string("x")}, {"b", subDictionary({{"d", 1.5}, {"c", SaveNull()}})}}), "AA",
       "&key1=a&value=x\n&key1=b&key2=d&value=1.5\t&key1=b&key2=c&value=null\t\n",
       SaveValue(
           dictionary({{"a", std::string("x")},
                       {"b", subDictionary({{"d", std::string("1.5")}, {"c", std::string("null")}})}}))},
  };
}

TEST(MySQLEncoding, WritesEveryKindAndReadsItBack) {
  for (const RoundTrip& c : roundTrips()) {
    SCOPED_TRACE(c.name);
    const etc_data row = MySQLEncoding::createRecord("k", c.value);
    EXPECT_EQ(row.key, "k");
    EXPECT_EQ(row.type, c.tag);
    EXPECT_EQ(row.value, c.text);
    SaveValue back;
    std::string reason;
    // Asserted rather than expected: after a failed decode the comparison below would look at a
    // value that was not filled in. The price is that the first such failure ends the whole test,
    // so later cases are not run.
    ASSERT_EQ(MySQLEncoding::readRecord(row, back, reason), Status::Decoded) << reason;
    const SaveValue& expected = c.readsBack ? *c.readsBack : c.value;
    EXPECT_TRUE(MySQLUtility::ValueEquals(back, expected)) << describe(back) << " vs " << describe(expected);
  }
}

// Null goes one way: it is written under the bare tag P, which the reader does not know. A key
// holding null is therefore absent once the rows are loaded again.
TEST(MySQLEncoding, NullIsWrittenButNotReadBack) {
  const etc_data row = MySQLEncoding::createRecord("k", SaveNull());
  EXPECT_EQ(row.type, "P");
  EXPECT_EQ(row.value, "null");
  SaveValue back;
  std::string reason;
  EXPECT_EQ(MySQLEncoding::readRecord(row, back, reason), Status::UnknownTag);
}

// One stored row and the result of reading it. An empty optional text stands for a NULL column.
// The value is compared only when the status is Decoded, so the SaveNull() in failing cases is a
// filler.
struct Read {
  const char* tag;
  std::optional<std::string> text;
  Status status;
  SaveValue value;
};

TEST(MySQLEncoding, ReaderIsTolerant) {
  using OptInt = std::optional<std::int32_t>;
  using OptText = std::optional<std::string>;
  // Undecodable means a known tag with a text that does not fit it, such as 2147483648, one above
  // the int32 maximum; one bad element rejects the whole list. UnknownTag wins over a NULL text,
  // and tags are case-sensitive. An element counts only once its terminator is seen: "1\n2" gives
  // {1}, and "1\t2\n" gives {{1}}. A CR is dropped before LF but kept elsewhere. "null" and
  // "undefined" both read as null, yet a "null" row without a TAB is an empty row.
  const Read cases[] = {
      {"PB", "true", Status::Decoded, true},
      {"PB", "TRUE", Status::Decoded, true},
      {"PB", " False ", Status::Decoded, false},
      {"PB", "yes", Status::Undecodable, SaveNull()},
      {"PI", " 42 ", Status::Decoded, std::int32_t{42}},
      {"PI", "+7", Status::Decoded, std::int32_t{7}},
      {"PI", "seven", Status::Undecodable, SaveNull()},
      {"PI", "2147483648", Status::Undecodable, SaveNull()},
      {"PI", std::nullopt, Status::Undecodable, SaveNull()},
      {"PUI", "-1", Status::Undecodable, SaveNull()},
      {"PD", "1,234.5", Status::Decoded, 1234.5},
      {"PD", "", Status::Undecodable, SaveNull()},
      {"PD", "1e400", Status::Undecodable, SaveNull()},
      {"PD", "-inf", Status::Undecodable, SaveNull()},
      {"PD", "-Infinity", Status::Decoded, -HUGE_VAL},
      {"PF", "1.234568E+07", Status::Decoded, 12345680.f},
      {"PL", "x", Status::Undecodable, SaveNull()},
      {"PS", std::nullopt, Status::Undecodable, SaveNull()},
      {"PS", "", Status::Decoded, std::string()},
      {"VI", "1\r\n2\r\n", Status::Decoded, SaveList<std::int32_t>{1, 2}},
      {"VI", "1\n2", Status::Decoded, SaveList<std::int32_t>{1}},
      {"VI", "1\nundefined\n", Status::Decoded, SaveList<OptInt>{1, std::nullopt}},
      {"VI", "1\nx\n", Status::Undecodable, SaveNull()},
      {"VB", "True\n1\n", Status::Undecodable, SaveNull()},
      {"VI", std::nullopt, Status::Undecodable, SaveNull()},
      {"VS", "a\r\nb\n", Status::Decoded, SaveList<std::string>{"a", "b"}},
      {"VS", "a\rb\n", Status::Decoded, SaveList<std::string>{"a\rb"}},
      {"VS", "null\nundefined\nx\n", Status::Decoded, SaveList<OptText>{std::nullopt, std::nullopt, "x"}},
      {"VVI", "null\n", Status::Decoded, SaveList2D<std::int32_t>{{}}},
      {"VVI", "1\t2\n", Status::Decoded, SaveList2D<std::int32_t>{{1}}},
      {"VVS", "a\t\r\n", Status::Decoded, SaveList2D<std::string>{{"a"}}},
      {"A", std::nullopt, Status::Undecodable, SaveNull()},
      {"P", "null", Status::UnknownTag, SaveNull()},
      {"V", std::nullopt, Status::UnknownTag, SaveNull()},
      {"VV", "", Status::UnknownTag, SaveNull()},
      {"VX", "1\n", Status::UnknownTag, SaveNull()},
      {"ps", "x", Status::UnknownTag, SaveNull()},
      {"", "x", Status::UnknownTag, SaveNull()},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " [" + c.text.value_or("<NULL>") + "]");
    SaveValue back;
    std::string reason;
    // The record is filled in the order key, text, tag, while Read lists the tag first.
    const Status status = MySQLEncoding::readRecord({"k", c.text, c.tag}, back, reason);
    ASSERT_EQ(status, c.status);
    // A rejected row must explain itself. What back holds after a failure is left unchecked, so
    // callers should not rely on it.
    if (status == Status::Decoded)
      EXPECT_TRUE(MySQLUtility::ValueEquals(back, c.value)) << describe(back);
    else
      EXPECT_FALSE(reason.empty());
  }
  // A NULL tag column is tried separately because Read::tag is a plain string pointer and cannot
  // express it.
  SaveValue back;
  std::string reason;
  EXPECT_EQ(MySQLEncoding::readRecord({"k", std::string("x"), std::nullopt}, back, reason),
            Status::UnknownTag);
}

TEST(MySQLEncoding, DictionaryReader) {
  // Keys and values are matched by position within a line, so one line may hold two pairs, and in
  // "&key1=a&key1=b&value=1" the second key finds no value and is dropped. An & ends a value:
  // "p&q" is read as "p". For a repeated key the last value wins, but the key keeps its first
  // place. The second line without a key is stored whole under "1", counting from zero. A line
  // without its final LF is ignored.
  const std::pair<const char*, SaveDictionary> plain[] = {
      {"&key1=p&q&value=1\n", dictionary({{"p", std::string("1")}})},
      {"&key1=k&value=p&q\n", dictionary({{"k", std::string("p")}})},
      {"&key1=k&value=1\n&key1=j&value=3\n&key1=k&value=2\n",
       dictionary({{"k", std::string("2")}, {"j", std::string("3")}})},
      {"&key1=a&value=1&key1=b&value=2\n", dictionary({{"a", std::string("1")}, {"b", std::string("2")}})},
      {"&key1=a&value=1\nno key here\n",
       dictionary({{"a", std::string("1")}, {"1", std::string("no key here")}})},
      {"&key1=a&key1=b&value=1\n", dictionary({{"a", std::string("1")}})},
      {"&key1=a&value=1", SaveDictionary()},
  };
  for (const auto& [text, expected] : plain)
    EXPECT_TRUE(MySQLUtility::ValueEquals(MySQLEncoding::csvToDictionary(text, "A"), expected)) << text;

  // With tag AA, TAB ends an inner entry and LF the outer one. Without keys both levels are
  // numbered from zero, so "x\ty\t\n" gives {0: {0: x, 1: y}}. A line without TABs still yields a
  // plain value, and an empty line adds nothing.
  const std::pair<const char*, SaveDictionary> nested[] = {
      {"&key1=o&key2=i&value=v\t&key1=o&key2=j&value=w\t\n",
       dictionary({{"o", subDictionary({{"i", std::string("v")}, {"j", std::string("w")}})}})},
      {"x\ty\t\n", dictionary({{"0", subDictionary({{"0", std::string("x")}, {"1", std::string("y")}})}})},
      {"\n&key1=a&value=1\n", dictionary({{"a", std::string("1")}})},
  };
  for (const auto& [text, expected] : nested)
    EXPECT_TRUE(MySQLUtility::ValueEquals(MySQLEncoding::csvToDictionary(text, "AA"), expected)) << text;
}

// The first piece is the text before the first "&name=", even when empty, so values start at the
// second piece. A single piece means the name did not occur.
TEST(MySQLEncoding, ParseQueryCutsAtAmpersands) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(MySQLEncoding::getParseQuery("key1", "&key1=a&value=x"), (Pieces{"", "a"}));
  EXPECT_EQ(MySQLEncoding::getParseQuery("value", "&key1=a&value=x"), (Pieces{"", "x"}));
  EXPECT_EQ(MySQLEncoding::getParseQuery("value", "lead&value=&value=b"), (Pieces{"lead", "", "b"}));
  EXPECT_EQ(MySQLEncoding::getParseQuery("key1", "plain"), (Pieces{"plain"}));
}

// Stricter than ==: the same NaN equals itself and 0.0 differs from -0.0. The kind counts too,
// because int32 5 and int64 5 have the same text but different tags.
TEST(MySQLUtility, ValueEqualsNeedsTheSameKindAndBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::tuple<SaveValue, SaveValue, bool> cases[] = {
      {std::int32_t{5}, std::int32_t{5}, true},
      {std::int32_t{5}, std::int64_t{5}, false},
      {5.0f, 5.0, false},
      {nan, nan, true},
      {0.0, -0.0, false},
      {std::string("a"), std::string("a"), true},
      {SaveList<std::int32_t>{1, 2}, SaveList<std::int32_t>{1, 2}, true},
      {SaveList<std::int32_t>{1, 2}, SaveList<std::int32_t>{2, 1}, false},
      {SaveList<std::int32_t>{1}, SaveList<std::optional<std::int32_t>>{1}, false},
      {SaveList2D<double>{{nan}}, SaveList2D<double>{{nan}}, true},
      {dictionary({{"a", 1}, {"b", 2}}), dictionary({{"a", 1}, {"b", 2}}), true},
      {dictionary({{"a", 1}, {"b", 2}}), dictionary({{"b", 2}, {"a", 1}}), false},
      {dictionary({{"a", 1}}), dictionary({{"a", std::int64_t{1}}}), false},
      {SaveNull(), SaveNull(), true},
  };
  for (const auto& [a, b, equal] : cases)
    EXPECT_EQ(MySQLUtility::ValueEquals(a, b), equal) << describe(a) << " vs " << describe(b);
}

}  // namespace
