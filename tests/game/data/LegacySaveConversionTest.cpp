/*
 * Converts AMF3 objects into dictionaries with text keys and then into the image that the save
 * store accepts, checking each stage by itself. Bytes built by Amf3Writer pass through the AMF
 * reader and convertAmfObject(), whose result holds a dictionary or an error; toSaveImage() then
 * turns the dictionary into store values and lists the keys it had to skip. Further tests cover
 * reading index dictionaries back as lists, and the member bag that holds the same kind of values.
 */
#include "data/LegacySaveConversion.h"

#include <gtest/gtest.h>

#include "data/MyDynamicObject.h"
#include "data/MySQLUtility.h"
#include "data/SaveValueReader.h"
#include "support/Amf3Writer.h"

namespace {

using testing_support::Amf3Writer;
using testing_support::amfBytes;

// Expects the bytes to be readable AMF3, so when a test wants a failure, it is the conversion that
// has to refuse them and not the reader.
LegacySaveConversion::Result convert(const std::string& bytes) {
  const auto read = engine::amf::read(amfBytes(bytes));
  EXPECT_TRUE(read.ok()) << read.error;
  return LegacySaveConversion::convertAmfObject(read.value);
}

// Throws std::bad_variant_access if the value is not a dictionary, which fails the test. The
// reference points into the shared dictionary, so it is valid only while something still owns
// that.
const LegacyDictionary& nested(const LegacyValue& value) {
  return *std::get<std::shared_ptr<const LegacyDictionary>>(value);
}

TEST(LegacySaveConversion, ANumberAndAnArrayOfTexts) {
  const auto result = convert(Amf3Writer()
                                  .dynamicObject()
                                  .name("a")
                                  .number(3.25)
                                  .name("b")
                                  .arrayHead(2)
                                  .endMembers()
                                  .string("x")
                                  .string("y")
                                  .endMembers()
                                  .bytes());
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(std::get<double>(*result.dictionary->find("a")), 3.25);
  // An array becomes a dictionary keyed by position, in element order: "0" holds x and "1" holds
  // y.
  const LegacyDictionary& b = nested(*result.dictionary->find("b"));
  ASSERT_EQ(b.entries.size(), 2u);
  EXPECT_EQ(b.entries[0].first, "0");
  EXPECT_EQ(std::get<std::string>(b.entries[0].second), "x");
  EXPECT_EQ(b.entries[1].first, "1");
  EXPECT_EQ(std::get<std::string>(b.entries[1].second), "y");

  // The second stage, from the converted dictionary to the values the store keeps; the index keys
  // stay the same.
  const auto image = LegacySaveConversion::toSaveImage(*result.dictionary);
  EXPECT_TRUE(MySQLUtility::ValueEquals(image.values.at("a"), 3.25));
  SaveDictionary expected;
  expected.set("0", std::string("x"));
  expected.set("1", std::string("y"));
  EXPECT_TRUE(MySQLUtility::ValueEquals(image.values.at("b"), SaveValue(expected)));
}

TEST(LegacySaveConversion, MapsEachKindOfMember) {
  // The first four names are sealed, so their values follow at once in the same order: null,
  // undefined, true, -7. The members after them are dynamic and each brings its own name.
  const auto result = convert(Amf3Writer()
                                  .objectHead("Save", {"none", "undef", "flag", "count"}, true)
                                  .null()
                                  .undefined()
                                  .boolean(true)
                                  .integer(-7)
                                  .name("ints").intVector({1, 2})
                                  .name("uints").uintVector({3})
                                  .name("doubles").doubleVector({0.5})
                                  .name("bytes").byteArray("\x01")
                                  .name("when").date(86400000)
                                  .name("inner").dynamicObject().name("deep").dynamicObject().name("deeper").dynamicObject()
                                  .name("x").integer(1).endMembers().endMembers().endMembers()
                                  .name("table").dictionaryHead(2).integer(5).string("five").boolean(false)
                                  .number(0.5)
                                  .name("objects").objectVectorHead(1, "T").dynamicObject().name("n").integer(2)
                                  .endMembers()
                                  .endMembers()
                                  .bytes());
  ASSERT_TRUE(result.ok()) << result.error;
  const LegacyDictionary& d = *result.dictionary;
  // Number vectors and byte arrays have no counterpart and become empty values, just like null and
  // undefined. Their keys stay present, so find() still returns an entry.
  for (const char* none : {"none", "undef", "ints", "uints", "doubles", "bytes"})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*d.find(none))) << none;
  EXPECT_EQ(std::get<bool>(*d.find("flag")), true);
  EXPECT_EQ(std::get<std::int32_t>(*d.find("count")), -7);
  // A date is kept as its plain count of milliseconds; 86400000 is one day after the epoch.
  EXPECT_EQ(std::get<double>(*d.find("when")), 86400000.0);
  EXPECT_EQ(std::get<std::int32_t>(*nested(*nested(*nested(*d.find("inner")).find("deep")).find("deeper")).find("x")),
            1);
  const LegacyDictionary& table = nested(*d.find("table"));
  // Table keys turn into text: the integer 5 becomes "5" and the boolean false becomes "False",
  // with a capital letter.
  EXPECT_EQ(std::get<std::string>(*table.find("5")), "five");
  EXPECT_EQ(std::get<double>(*table.find("False")), 0.5);
  // A vector of objects, unlike one of numbers, is kept and keyed by index like an array.
  EXPECT_EQ(std::get<std::int32_t>(*nested(*nested(*d.find("objects")).find("0")).find("n")), 2);

  // Three dictionary levels do not fit the store: that key is left out, the rest imported.
  const auto image = LegacySaveConversion::toSaveImage(d);
  EXPECT_FALSE(image.values.count("inner"));
  ASSERT_EQ(image.skipped.size(), 1u);
  // rfind() from position 0 tests for a prefix: the entry has to begin with the key that was left
  // out.
  EXPECT_EQ(image.skipped[0].rfind("inner", 0), 0u);
  // An empty value is imported as an explicit null, so it is not counted among the skipped keys.
  EXPECT_TRUE(std::holds_alternative<SaveNull>(image.values.at("ints")));
  // Holds an object inside the vector, which makes two dictionary levels, one fewer than "inner",
  // and so still fits.
  EXPECT_TRUE(std::holds_alternative<SaveDictionary>(image.values.at("objects")));
  EXPECT_TRUE(std::holds_alternative<SaveDictionary>(image.values.at("table")));
}

TEST(LegacySaveConversion, RefusesEqualKeyTexts) {
  // Keys that differ in AMF3 but share one text after conversion. Keeping both would leave two
  // entries under one key, and keeping one would silently lose a value, so the whole conversion
  // fails.
  const std::pair<const char*, std::string> cases[] = {
      {"sealed and dynamic x",
       Amf3Writer().objectHead("", {"x"}, true).integer(1).name("x").integer(2).endMembers().bytes()},
      {"an integer key and a text key 1",
       Amf3Writer().dynamicObject().name("t").dictionaryHead(2).integer(1).null().string("1").null().endMembers()
           .bytes()},
      {"a named array member 0 beside element 0",
       Amf3Writer().dynamicObject().name("a").arrayHead(1).name("0").null().endMembers().null().endMembers()
           .bytes()},
  };
  for (const auto& [what, bytes] : cases) {
    const auto result = convert(bytes);
    EXPECT_FALSE(result.ok()) << what;
    EXPECT_NE(result.error.find("both keyed"), std::string::npos) << what << ": " << result.error;
  }
  EXPECT_FALSE(convert(Amf3Writer().dynamicObject().name("t").dictionaryHead(1).dynamicObject().endMembers()
                           .null().endMembers().bytes())
                   .ok())
      << "an object as a table key has no text";
}

TEST(LegacySaveConversion, NoneIsAnEmptyDictionaryAndOtherValuesAreNoObject) {
  // A null pointer and an AMF3 null both count as an empty save, while a value such as the integer
  // 1 is an error.
  EXPECT_TRUE(LegacySaveConversion::convertAmfObject(nullptr).dictionary->entries.empty());
  EXPECT_TRUE(convert(Amf3Writer().null().bytes()).dictionary->entries.empty());
  EXPECT_FALSE(convert(Amf3Writer().integer(1).bytes()).ok());
}

TEST(LegacySaveConversion, BoundsWhatSharedValuesExpandTo) {
  // Each level holds the level below twice: 2^40 leaves from a few hundred bytes.
  Amf3Writer w;
  w.dynamicObject().name("top");
  // Opens 40 arrays, each the first element of the one before. With the outer object as number 0,
  // they get the object numbers 1 to 40.
  for (int level = 0; level < 40; ++level)
    w.arrayHead(2).endMembers();
  // Level k is object number k + 1; each level's second element refers to the level below.
  w.integer(1).integer(1);
  // The innermost array, number 40, is complete after its two integers. The enclosing arrays then
  // end from the inside out: number 39 refers to 40, number 38 to 39, and so on until number 1
  // refers to 2.
  for (std::uint32_t below = 40; below >= 2; --below)
    w.objectRef(0x09, below);
  w.endMembers();
  // The reader copes with this input because the references are shared; expanding them into
  // separate copies is what has to be cut off.
  const auto result = convert(w.bytes());
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("beyond its limit"), std::string::npos) << result.error;
}

TEST(LegacySaveConversion, AListKeptAsAnIndexDictionaryReadsAsThatList) {
  SaveDictionary levels;
  // Inserted out of order and with mixed kinds on purpose: the list must follow the index keys,
  // giving 2, 4, 7, and take the integer 4, the double 2.0 and the text "7" alike.
  for (const auto& [key, value] : std::vector<std::pair<std::string, SaveDictionaryValue>>{
           {"1", std::int32_t{4}}, {"0", 2.0}, {"2", std::string("7")}})
    levels.set(key, value);
  std::string reason;
  int unreadable = 0;
  EXPECT_EQ(SaveValueReader::integerList(levels, reason, unreadable), (std::vector<int32_t>{2, 4, 7}));
  EXPECT_EQ(unreadable, 0);

  SaveDictionary names;
  names.set("0", std::string("駅"));
  // A null in a list of texts reads as an empty text, so the names after it would keep their
  // positions.
  names.set("1", SaveNull());
  EXPECT_EQ(SaveValueReader::textList(names, reason), (std::vector<std::string>{"駅", ""}));

  // The keys must be exactly 0 to n - 1 in plain decimal. Refused here are a gap, a start at 1, a
  // leading zero, a negative index and a word.
  for (const std::vector<std::string>& keys : std::vector<std::vector<std::string>>{
           {"0", "2"}, {"1"}, {"0", "01"}, {"-1"}, {"a"}}) {
    SaveDictionary other;
    for (const std::string& key : keys)
      other.set(key, std::int32_t{1});
    EXPECT_FALSE(SaveValueReader::integerList(other, reason, unreadable)) << keys.back();
    EXPECT_FALSE(SaveValueReader::textList(other, reason)) << keys.back();
  }
}

TEST(MyDynamicObject, IsABagOfMembersWithDeepCopies) {
  MyDynamicObject bag = MyDynamicObject::Create();
  // Reading a member that does not exist gives an empty value instead of failing.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(bag["missing"]));
  auto inner = std::make_shared<LegacyDictionary>();
  inner->entries.emplace_back("n", std::int32_t{1});
  bag.set("inner", std::shared_ptr<const LegacyDictionary>(inner));
  bag.set("name", std::string("p"));
  EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"inner", "name"}));
  // Stays empty although the bag holds two members; Keys() is the call that lists them.
  EXPECT_TRUE(bag.GetDynamicMemberNames().empty());

  const MyDynamicObject::Dictionary copy = bag.getDeepCopy();
  // A different address for the nested dictionary shows that it was copied too, not shared with
  // the bag.
  EXPECT_NE(std::get<std::shared_ptr<const LegacyDictionary>>(copy.at("inner")).get(), inner.get());
  EXPECT_EQ(std::get<std::int32_t>(nested(copy.at("inner")).entries[0].second), 1);

  EXPECT_TRUE(bag.deleteMember("name"));
  // The second removal finds nothing and reports it by returning false.
  EXPECT_FALSE(bag.deleteMember("name"));
  bag.clear();
  EXPECT_TRUE(bag.Keys().empty());
  // The copy was taken before "name" was deleted and the bag cleared, so it brings both members
  // back.
  bag.copyParams(copy);
  EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"inner", "name"}));
}

}  // namespace
