/*
 * Feeds byte streams to the AMF3 reader and checks the trees or the refusals that come back. Most
 * streams are built with Amf3Writer; some are spelled out byte by byte so that the reader is not
 * judged by the writer alone. A tree is turned into one line of text by describe, so whole values
 * can be compared as strings in tables. Refusals are matched by a fragment of their error text.
 */
#include "engine/amf/Amf3Reader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Amf3Writer.h"

namespace {

using engine::amf::Type;
using engine::amf::Value;
using testing_support::Amf3Writer;
using testing_support::amfBytes;

// Declared ahead because describe and the list helpers below call each other.
std::string describe(const Value& v);

// An empty result marks the first element, which works because describe returns at least one
// character for every value.
std::string describeList(const std::vector<engine::amf::ValuePtr>& values) {
  std::string out;
  for (const auto& element : values)
    out += (out.empty() ? "" : ",") + describe(*element);
  return out;
}

// Members are written in the order they are held, so the expected texts depend on the order in the
// stream.
std::string describeMembers(const std::vector<std::pair<std::string, engine::amf::ValuePtr>>& members) {
  std::string out;
  for (const auto& [key, value] : members)
    out += (out.empty() ? "" : ",") + key + "=" + describe(*value);
  return out;
}

template <class T>
std::string numbers(const std::vector<T>& values) {
  std::string out;
  for (T v : values)
    out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

/// A compact text of a value, to compare whole trees in a table.
std::string describe(const Value& v) {
  // There is no default case; the "?" at the end is reached only by a type that no case names.
  switch (v.type) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Boolean: return v.boolean ? "true" : "false";
    // The i and d prefixes keep an integer 2 ("i2") apart from a double 2 ("d2.000000").
    case Type::Integer: return "i" + std::to_string(v.integer);
    // NaN gets a fixed text because its printed form, sign included, can differ between platforms.
    case Type::Double: return std::isnan(v.number) ? "dNaN" : "d" + std::to_string(v.number);
    case Type::String: return "'" + v.text + "'";
    case Type::XmlDocument: return "xmldoc'" + v.text + "'";
    case Type::Xml: return "xml'" + v.text + "'";
    // Only the length is shown, since the bytes need not be printable text.
    case Type::ByteArray: return "bytes" + std::to_string(v.text.size());
    case Type::Date: return "date" + std::to_string(static_cast<long long>(v.number));
    // The bar parts the dense elements from the named members and is there even when one side is
    // empty: ['x',null|k=i1].
    case Type::Array: return "[" + describeList(v.elements) + "|" + describeMembers(v.members) + "]";
    // An anonymous object has an empty class name, so its text starts at the brace.
    case Type::Object: return v.className + "{" + describeMembers(v.members) + "}";
    case Type::IntVector: return "<int " + numbers(v.ints) + ">";
    case Type::UIntVector: return "<uint " + numbers(v.uints) + ">";
    case Type::DoubleVector: return "<double " + numbers(v.doubles) + ">";
    case Type::ObjectVector: return "<" + v.className + " " + describeList(v.elements) + ">";
    // Keys are values of any type, not just strings, so they go through describe as well.
    case Type::Dictionary: {
      std::string out;
      for (const auto& [key, value] : v.entries)
        out += (out.empty() ? "" : ",") + describe(*key) + ":" + describe(*value);
      return "dict{" + out + "}";
    }
  }
  return "?";
}

// The value is dereferenced only after ok(). A refusal becomes text too, so one helper serves both
// the accepting and the refusing tables.
std::string readAs(const std::string& bytes) {
  const auto result = engine::amf::read(amfBytes(bytes));
  return result.ok() ? describe(*result.value) : "refused: " + result.error;
}

// In ReadsEveryMarker expected is the whole text; in RefusesMalformedStreams it is just a fragment
// of the error.
struct Case {
  const char* what;
  std::string bytes;
  std::string expected;
};

TEST(Amf3Reader, ReadsEveryMarker) {
  // The writer's heads do not close themselves: the contents must follow in stream order. For an
  // array that is the named members, endMembers, then as many dense elements as the head
  // announced. For an object the sealed values come first, then the dynamic members and endMembers
  // if it is dynamic. The byte array is given an explicit length because its zero byte would
  // otherwise end the string.
  const Case cases[] = {
      {"undefined", Amf3Writer().undefined().bytes(), "undefined"},
      {"null", Amf3Writer().null().bytes(), "null"},
      {"false", Amf3Writer().boolean(false).bytes(), "false"},
      {"true", Amf3Writer().boolean(true).bytes(), "true"},
      {"double", Amf3Writer().number(-2.5).bytes(), "d-2.500000"},
      {"empty string", Amf3Writer().string("").bytes(), "''"},
      {"Japanese string", Amf3Writer().string("駅ペンギン").bytes(), "'駅ペンギン'"},
      {"xml document", Amf3Writer().xmlDocument("<a/>").bytes(), "xmldoc'<a/>'"},
      {"xml", Amf3Writer().xml("<b/>").bytes(), "xml'<b/>'"},
      {"byte array, not text", Amf3Writer().byteArray(std::string("\xff\x00\x80", 3)).bytes(), "bytes3"},
      {"date", Amf3Writer().date(1.5e12).bytes(), "date1500000000000"},
      {"dense and named array",
       Amf3Writer().arrayHead(2).name("k").integer(1).endMembers().string("x").null().bytes(), "['x',null|k=i1]"},
      {"anonymous dynamic object",
       Amf3Writer().dynamicObject().name("a").integer(3).name("b").boolean(true).endMembers().bytes(),
       "{a=i3,b=true}"},
      {"sealed and dynamic members",
       Amf3Writer().objectHead("Save", {"x", "y"}, true).integer(1).number(2).name("z").null().endMembers().bytes(),
       "Save{x=i1,y=d2.000000,z=null}"},
      {"sealed only", Amf3Writer().objectHead("P", {"n"}, false).string("v").bytes(), "P{n='v'}"},
      {"int vector", Amf3Writer().intVector({-1, 0, 2147483647}).bytes(), "<int -1,0,2147483647>"},
      {"uint vector", Amf3Writer().uintVector({4294967295u, 7}).bytes(), "<uint 4294967295,7>"},
      {"double vector", Amf3Writer().doubleVector({0.5}).bytes(), "<double 0.500000>"},
      {"object vector", Amf3Writer().objectVectorHead(2, "T").integer(1).string("s").bytes(), "<T i1,'s'>"},
      {"dictionary of mixed keys",
       Amf3Writer().dictionaryHead(2).integer(1).string("one").string("k").boolean(false).bytes(),
       "dict{i1:'one','k':false}"},
      {"bytes after the value are ignored", Amf3Writer().integer(9).raw("\xff\xff").bytes(), "i9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readAs(c.bytes), c.expected) << c.what;
}

// The first three bytes carry 7 bits each, with the high bit meaning that more follows; a fourth
// carries 8, which makes 29 bits. So 81 00 is 1 * 128 + 0 = 128. The top one of the 29 bits is the
// sign: ff ff ff ff holds 0x1FFFFFFF, and taking off 0x20000000 gives -1.
TEST(Amf3Reader, ReadsU29AtEveryLengthAndSign) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; as a plain C string "\x00" would be empty.
  const std::pair<std::string, std::int32_t> cases[] = {
      {"\x00"s, 0},
      {"\x7f"s, 127},
      {"\x81\x00"s, 128},
      {"\xff\x7f"s, 0x3FFF},
      {"\x81\x80\x00"s, 0x4000},
      {"\xff\xff\x7f"s, 0x1FFFFF},
      {"\x80\xc0\x80\x00"s, 0x200000},
      {"\xbf\xff\xff\xff"s, 0x0FFFFFFF},   // the largest integer
      {"\xff\xff\xff\xff"s, -1},
      {"\xc0\x80\x80\x00"s, -0x10000000},  // the smallest
  };
  for (const auto& [encoded, expected] : cases) {
    // 04 is the integer marker. The hand-made bytes test the reader alone, and the writer's own
    // encoding must then read back to the same number.
    const std::string bytes = "\x04" + encoded;
    EXPECT_EQ(readAs(bytes), "i" + std::to_string(expected)) << expected;
    EXPECT_EQ(readAs(Amf3Writer().integer(expected).bytes()), "i" + std::to_string(expected)) << expected;
  }
}

// Each table is counted from 0 in order of first appearance. In the last stream the outer array is
// 0, the date 1 and the vector 2, so the reference to 1 must give the date again.
TEST(Amf3Reader, FollowsTheThreeReferenceTables) {
  // Strings: "" is never entered, so "b" is index 1 after "a".
  EXPECT_EQ(readAs(Amf3Writer().arrayHead(4).endMembers().string("a").string("").string("b").stringRef(1).bytes()),
            "['a','','b','b'|]");
  // Objects: index 0 is the outer array itself, 1 the inner one; the reference is the same node.
  const std::string shared =
      Amf3Writer().arrayHead(2).endMembers().arrayHead(1).endMembers().integer(5).objectRef(0x09, 1).bytes();
  // Read directly instead of through readAs, because the text would look the same for a copy; the
  // pointers compared below show that both elements are one node.
  const auto result = engine::amf::read(amfBytes(shared));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.value->elements[0], result.value->elements[1]);
  // Traits: the second object reuses the first one's class and sealed names; member names and the
  // class name went into the string table ("P" 0, "n" 1).
  EXPECT_EQ(readAs(Amf3Writer()
                       .arrayHead(3)
                       .endMembers()
                       .objectHead("P", {"n"}, false)
                       .integer(1)
                       .objectHeadTraitsRef(0)
                       .integer(2)
                       .stringRef(1)
                       .bytes()),
            "[P{n=i1},P{n=i2},'n'|]");
  // Dates, xml and vectors go into the object table too.
  EXPECT_EQ(readAs(Amf3Writer().arrayHead(3).endMembers().date(7).intVector({1}).objectRef(0x08, 1).bytes()),
            "[date7,<int 1>,date7|]");
}

// The stream nests an array, a vector and a dictionary in a dynamic object, so the cuts fall
// inside many kinds of value. Its last byte closes the object's members, so even the longest
// prefix is still incomplete.
TEST(Amf3Reader, RefusesATruncationAtEveryByte) {
  const std::string whole = Amf3Writer()
                                .objectHead("Save", {"money"}, true)
                                .number(12.5)
                                .name("items")
                                .arrayHead(2)
                                .endMembers()
                                .integer(300)
                                .string("駅")
                                .name("v")
                                .intVector({1, 2})
                                .name("d")
                                .dictionaryHead(1)
                                .string("k")
                                .date(1)
                                .endMembers()
                                .bytes();
  // A starts-with check: the uncut stream must be readable, or the refusals below would prove
  // nothing about the cuts.
  ASSERT_EQ(readAs(whole).rfind("Save{", 0), 0u) << readAs(whole);
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const auto result = engine::amf::read(amfBytes(whole.substr(0, cut)));
    EXPECT_FALSE(result.ok()) << "cut at " << cut;
    // The reported offset may not lie beyond the bytes that were given.
    EXPECT_LE(result.offset, cut);
  }
}

TEST(Amf3Reader, RefusesMalformedStreams) {
  // 65 arrays, each the sole element of the one before, around a null.
  std::string deep;
  for (int i = 0; i < 65; ++i)
    deep += Amf3Writer().arrayHead(1).endMembers().bytes();
  deep += Amf3Writer().null().bytes();
  std::string shallowEnough;
  for (int i = 0; i < 64; ++i)
    shallowEnough += Amf3Writer().arrayHead(1).endMembers().bytes();
  shallowEnough += Amf3Writer().null().bytes();
  // 64 levels must pass, which pins the limit exactly and shows that the 65-level stream is
  // refused for its depth and not its form.
  ASSERT_TRUE(engine::amf::read(amfBytes(shallowEnough)).ok());

  // The huge counts come with hardly any bytes behind them, so they must be refused by comparing
  // them with the input that is left. In the raw heads the low bits are flags: 0x1FFFFFF3 has 0011
  // there, inline object and inline traits, which leaves 0x1FFFFFF sealed names, while 0x07 also
  // sets the externalizable bit. The self-references use index 0, the container that is still open
  // at that point.
  const Case cases[] = {
      {"empty input", "", "truncated"},
      {"unknown marker", "\x12", "unknown marker"},
      {"string reference out of range", Amf3Writer().stringRef(0).bytes(), "string reference 0 out of range"},
      {"object reference out of range", Amf3Writer().objectRef(0x09, 3).bytes(), "object reference 3 out of range"},
      {"traits reference out of range", Amf3Writer().objectHeadTraitsRef(0).bytes(), "traits reference 0"},
      {"an object containing itself",
       Amf3Writer().dynamicObject().name("me").objectRef(0x0A, 0).endMembers().bytes(), "being read"},
      {"an array containing itself", Amf3Writer().arrayHead(1).endMembers().objectRef(0x09, 0).bytes(),
       "being read"},
      {"nesting deeper than 64", deep, "nesting deeper"},
      {"huge dense count", Amf3Writer().arrayHead(0x0FFFFFFF).endMembers().bytes(), "does not fit"},
      {"huge string length", Amf3Writer().byte(0x06).u29(0x1FFFFFFF).bytes(), "does not fit"},
      {"huge vector count", Amf3Writer().byte(0x0F).u29(0x1FFFFFFF).byte(0).bytes(), "does not fit"},
      {"huge dictionary count", Amf3Writer().byte(0x11).u29(0x1FFFFFFF).byte(0).bytes(), "does not fit"},
      {"huge sealed count", Amf3Writer().byte(0x0A).u29(0x1FFFFFF3).name("").bytes(), "does not fit"},
      {"externalizable traits", Amf3Writer().byte(0x0A).u29(0x07).name("Ext").bytes(), "externalizable"},
      {"overlong UTF-8", Amf3Writer().string("\xc0\xaf").bytes(), "not UTF-8"},
      {"a surrogate in UTF-8", Amf3Writer().string("\xed\xa0\x80").bytes(), "not UTF-8"},
      {"a cut UTF-8 sequence", Amf3Writer().string("\xe9\xa7").bytes(), "not UTF-8"},
      {"a stray continuation byte", Amf3Writer().string("a\x80").bytes(), "not UTF-8"},
      {"beyond U+10FFFF", Amf3Writer().string("\xf4\x90\x80\x80").bytes(), "not UTF-8"},
      {"bad UTF-8 in a member name", Amf3Writer().dynamicObject().name("\xff").null().endMembers().bytes(),
       "not UTF-8"},
      {"bad UTF-8 in xml", Amf3Writer().xml("\xfe").bytes(), "not UTF-8"},
  };
  for (const Case& c : cases) {
    const std::string got = readAs(c.bytes);
    // Text from readAs is searched, so a stream that was wrongly accepted fails here too and its
    // tree is printed.
    EXPECT_NE(got.find(c.expected), std::string::npos) << c.what << ": " << got;
  }
}

TEST(Amf3Reader, RefusesATreeThatOutgrowsItsLimit) {
  // One 1000-byte string referenced 2000 times: 2 MB of text from 5 kB of input.
  Amf3Writer w;
  w.arrayHead(2001).endMembers().string(std::string(1000, 'x'));
  for (int i = 0; i < 2000; ++i)
    w.stringRef(0);
  engine::amf::Limits limits;
  // 2001 strings of 1000 bytes make 2,001,000, well over this 1,048,576. The size of the input
  // alone would not reveal that, so repeated references have to count each time.
  limits.maxTreeBytes = 1 << 20;
  const auto refused = engine::amf::read(amfBytes(w.bytes()), limits);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("tree limit"), std::string::npos);
  // With 4,194,304 the same bytes must pass, which shows that the limit was the only reason for
  // the refusal.
  limits.maxTreeBytes = 4 << 20;
  EXPECT_TRUE(engine::amf::read(amfBytes(w.bytes()), limits).ok());
}

}  // namespace
