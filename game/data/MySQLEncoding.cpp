/*
 * Turns typed save values into rows of key, text and type tag, and turns such rows back into
 * values. Writing visits the value and picks the text form at compile time from its type; reading
 * picks the parser at run time from the tag. Scalars are stored as bare text, lists as pieces
 * ended by LF or TAB, and dictionaries as lines of marked fields. The Kind specializations supply
 * the letters and conversions for both directions, so the two sides have to change together.
 */
#include "data/MySQLEncoding.h"

#include <algorithm>
#include <type_traits>

#include "app/InvariantNumber.h"
#include "data/ListExtensions.h"

namespace {

/// Per element kind: its tag letters and its text form.
template <class T>
struct Kind;
// The tag letters are stored in the rows, so changing one makes existing rows unreadable.
// isListCode(), byCode(), isScalarTag() and readScalar() spell the same letters out again, and a
// new kind has to be added to each of them.
template <>
struct Kind<std::string> {
  static constexpr std::string_view scalarTag = "PS", listCode = "S";
  static std::string text(const std::string& v) { return v; }
  // Any text is a valid string, so this parse does not fail, unlike the numeric ones.
  static std::optional<std::string> parse(std::string_view s) { return std::string(s); }
};
template <>
struct Kind<float> {
  // The two letters differ for this kind: a single float is tagged PF, but a list of floats VN.
  static constexpr std::string_view scalarTag = "PF", listCode = "N";
  static std::string text(float v) { return InvariantNumber::toText(v); }
  static std::optional<float> parse(std::string_view s) { return InvariantNumber::parseFloat(s); }
};
template <>
struct Kind<std::int32_t> {
  static constexpr std::string_view scalarTag = "PI", listCode = "I";
  static std::string text(std::int32_t v) { return InvariantNumber::toText(v); }
  static std::optional<std::int32_t> parse(std::string_view s) { return InvariantNumber::parseInt32(s); }
};
template <>
struct Kind<bool> {
  static constexpr std::string_view scalarTag = "PB", listCode = "B";
  static std::string text(bool v) { return InvariantNumber::toText(v); }
  static std::optional<bool> parse(std::string_view s) { return InvariantNumber::parseBool(s); }
};
template <>
struct Kind<std::uint32_t> {
  // The one list code of two letters, which is why a code is compared as the whole rest of the tag
  // and not by one character.
  static constexpr std::string_view scalarTag = "PUI", listCode = "UI";
  static std::string text(std::uint32_t v) { return InvariantNumber::toText(v); }
  static std::optional<std::uint32_t> parse(std::string_view s) { return InvariantNumber::parseUInt32(s); }
};
template <>
struct Kind<double> {
  static constexpr std::string_view scalarTag = "PD", listCode = "D";
  static std::string text(double v) { return InvariantNumber::toText(v); }
  static std::optional<double> parse(std::string_view s) { return InvariantNumber::parseDouble(s); }
};
template <>
struct Kind<std::int64_t> {
  static constexpr std::string_view scalarTag = "PL", listCode = "L";
  static std::string text(std::int64_t v) { return InvariantNumber::toText(v); }
  static std::optional<std::int64_t> parse(std::string_view s) { return InvariantNumber::parseInt64(s); }
};

// Any type that is not a vector has depth 0, strings included, and createRecord() uses that to
// tell lists from scalars.
template <class T>
struct ListShape {
  static constexpr int depth = 0;
  using Element = T;
};
// Each vector layer adds one: a vector of vectors of float has depth 2 and the element float.
template <class T>
struct ListShape<std::vector<T>> {
  static constexpr int depth = ListShape<T>::depth + 1;
  using Element = typename ListShape<T>::Element;
};
/// The element kind of a list, without its optional wrapper.
template <class T>
struct Plain {
  using type = T;
};
// A list that may hold nulls has an optional as its element. Unwrapping it finds the Kind of the
// inner type, so lists with and without nulls share one tag.
template <class T>
struct Plain<std::optional<T>> {
  using type = T;
};

template <class T>
std::string elementText(const T& element) {
  return Kind<T>::text(element);
}
// An absent element is written as the word that isAbsent() recognizes when the list is read.
template <class T>
std::string elementText(const std::optional<T>& element) {
  return element ? Kind<T>::text(*element) : "null";
}

// The last element is ended by LF too, and pieces() depends on that. It also keeps an empty list,
// which gives no text, apart from a list of one empty string, which gives a single LF.
template <class T>
std::string getListValue(const std::vector<T>& list) {
  std::string out;
  for (const T& element : list)
    out += elementText(element) + "\n";
  return out;
}

// Each element ends with TAB and each row with LF. The rows {1, 2} and {} become 1 TAB 2 TAB LF
// LF, so the empty row is still there as a bare LF.
template <class T>
std::string getListValue2D(const std::vector<std::vector<T>>& list) {
  std::string out;
  for (const std::vector<T>& row : list) {
    for (const T& element : row)
      out += elementText(element) + "\t";
    out += "\n";
  }
  return out;
}

template <class List>
void listToRecord(const List& list, etc_data& record) {
  using Shape = ListShape<List>;
  using Element = typename Plain<typename Shape::Element>::type;
  // One V per layer followed by the element's code: a flat list of int32 gets VI, a list of such
  // lists VVI.
  std::string tag(Shape::depth, 'V');
  record.type = tag + std::string(Kind<Element>::listCode);
  // Has to be decided at compile time: getListValue() does not compile for a list whose elements
  // are vectors, since Kind has no vector form.
  if constexpr (Shape::depth == 2)
    record.value = getListValue2D(list);
  else
    record.value = getListValue(list);
}

// The kind of the entry is not recorded. csvToDictionary() gives each entry back as a text, so the
// number 5 in a dictionary returns as the string 5.
std::string scalarText(const SaveScalar& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, SaveNull>)
          return "null";
        else
          return Kind<T>::text(v);
      },
      value);
}

/// The pieces of a text, each ended by the separator; whatever follows the last one is dropped.
/// Lines read CR LF as LF.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  // The pieces are views into the given text, which must outlive them. With LF as separator, a LF
  // b LF gives a and b, while a LF b gives only a.
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == separator) {
      std::size_t end = i;
      // The test end > start keeps the look-back inside the current piece, and inside the text
      // when the piece is empty.
      if (separator == '\n' && end > start && text[end - 1] == '\r') --end;
      out.push_back(text.substr(start, end - start));
      start = i + 1;
    }
  return out;
}

// The encoder here writes only null; undefined is accepted on reading alone.
bool isAbsent(std::string_view piece) {
  return piece == "null" || piece == "undefined";
}

/// Reads the pieces of one list; false when one does not parse. Sets anyAbsent for null pieces.
template <class T>
bool readElements(const std::vector<std::string_view>& from, std::vector<std::optional<T>>& to,
                  bool& anyAbsent) {
  // All elements start out absent, so a null piece can simply be skipped in the loop.
  ListExtensions::Resize(to, from.size(), std::optional<T>());
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (isAbsent(from[i])) {
      // Only ever raised, not reset, so readList2D() can pass one flag through all its rows.
      anyAbsent = true;
      continue;
    }
    to[i] = Kind<T>::parse(from[i]);
    // A failed parse leaves the same empty optional as a null piece would, so it has to be caught
    // here, before the two can be confused.
    if (!to[i]) return false;
  }
  return true;
}

// Each element must hold a value, because dereferencing an empty optional is undefined. The
// callers make sure of it by testing anyAbsent first.
template <class T>
std::vector<T> withoutOptional(const std::vector<std::optional<T>>& list) {
  std::vector<T> out;
  out.reserve(list.size());
  for (const auto& element : list)
    out.push_back(*element);
  return out;
}

// The content decides the type of the result. Under the tag VI, the pieces 1 and 2 give a vector
// of int32, while 1 and null give a vector of optional int32. Code that uses a loaded list has to
// expect both forms, and a list saved with optional elements but no null in it comes back plain.
template <class T>
std::optional<SaveValue> readList(std::string_view text) {
  std::vector<std::optional<T>> list;
  bool anyAbsent = false;
  if (!readElements(pieces(text, '\n'), list, anyAbsent)) return std::nullopt;
  if (anyAbsent) return SaveValue(std::move(list));
  return SaveValue(withoutOptional(list));
}

template <class T>
std::optional<SaveValue> readList2D(std::string_view text) {
  const std::vector<std::string_view> lines = pieces(text, '\n');
  std::vector<std::vector<std::optional<T>>> list;
  ListExtensions::Resize(list, lines.size(), {});
  bool anyAbsent = false;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!readElements(pieces(lines[i], '\t'), list[i], anyAbsent)) return std::nullopt;
  // One null in one row gives all the rows optional elements, since the value has a single type.
  if (anyAbsent) return SaveValue(std::move(list));
  std::vector<std::vector<T>> plain;
  plain.reserve(list.size());
  for (const auto& row : list)
    plain.push_back(withoutOptional(row));
  return SaveValue(std::move(plain));
}

// No code begins with V, so a tag such as VVI cannot pass for a flat list with the code VI.
bool isListCode(std::string_view code) {
  return code == "S" || code == "N" || code == "I" || code == "B" || code == "UI" || code == "D" ||
         code == "L";
}

/// Calls read<T>() for the element kind of a list code; nullopt for an unknown code.
template <class Read>
std::optional<SaveValue> byCode(std::string_view code, Read read) {
  // The element type appears in none of the callable's parameters, so it cannot be deduced and is
  // named explicitly.
  if (code == "S") return read.template operator()<std::string>();
  if (code == "N") return read.template operator()<float>();
  if (code == "I") return read.template operator()<std::int32_t>();
  if (code == "B") return read.template operator()<bool>();
  if (code == "UI") return read.template operator()<std::uint32_t>();
  if (code == "D") return read.template operator()<double>();
  if (code == "L") return read.template operator()<std::int64_t>();
  return std::nullopt;
}

template <class T>
std::optional<SaveValue> scalar(std::string_view text) {
  if (auto parsed = Kind<T>::parse(text)) return SaveValue(*parsed);
  return std::nullopt;
}

// The tag P, written for a null value, is not in this list, so readRecord() reports a null row as
// an unknown tag.
bool isScalarTag(std::string_view tag) {
  return tag == "PS" || tag == "PF" || tag == "PI" || tag == "PB" || tag == "PUI" || tag == "PD" ||
         tag == "PL";
}

/// The value of a scalar row's text; nullopt when the text is no value of the tag's kind.
std::optional<SaveValue> readScalar(std::string_view tag, std::string_view text) {
  // The text is taken whole, so a single string keeps its line breaks and tabs, which act as
  // separators in a list.
  if (tag == "PS") return SaveValue(std::string(text));
  if (tag == "PF") return scalar<float>(text);
  if (tag == "PI") return scalar<std::int32_t>(text);
  if (tag == "PB") return scalar<bool>(text);
  if (tag == "PUI") return scalar<std::uint32_t>(text);
  if (tag == "PD") return scalar<double>(text);
  if (tag == "PL") return scalar<std::int64_t>(text);
  return std::nullopt;
}

void readPlainLine(std::string_view line, std::size_t number, SaveDictionary& out) {
  const std::vector<std::string> keys = MySQLEncoding::getParseQuery("key1", line);
  const std::vector<std::string> values = MySQLEncoding::getParseQuery("value", line);
  if (keys.size() == 1) {
    out.set(std::to_string(number), std::string(line));
    return;
  }
  // A line with fewer values than keys keeps the keys that have one.
  for (std::size_t i = 1; i < keys.size() && i < values.size(); ++i)
    out.set(keys[i], values[i]);
}

void readNestedLine(std::string_view line, std::size_t number, SaveDictionary& out) {
  const std::vector<std::string_view> entries = pieces(line, '\t');
  // A scalar entry of a nested dictionary is written as a plain line, without TAB.
  if (entries.empty()) {
    // In a dictionary tagged AA, entries that are not dictionaries themselves arrive this way. An
    // empty line adds nothing.
    if (!line.empty()) readPlainLine(line, number, out);
    return;
  }
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const std::string_view entry = entries[position];
    const std::vector<std::string> outer = MySQLEncoding::getParseQuery("key1", entry);
    std::string key = outer.size() > 1 ? outer[1] : std::to_string(number);
    SaveDictionaryValue* slot = out.find(key);
    // The first entry of a line creates the inner dictionary, and later ones with the same outer
    // key add to it. A scalar already stored under that key gives way to a dictionary.
    if (!slot || !std::holds_alternative<SaveSubDictionary>(*slot)) {
      out.set(key, SaveSubDictionary());
      // Looked up again because slot was null or pointed at the value that has just been replaced.
      slot = out.find(key);
    }
    auto& inner = std::get<SaveSubDictionary>(*slot);
    if (outer.size() <= 1) {
      inner.set(std::to_string(position), std::string(entry));
      continue;
    }
    const std::vector<std::string> innerKeys = MySQLEncoding::getParseQuery("key2", entry);
    const std::vector<std::string> values = MySQLEncoding::getParseQuery("value", entry);
    // A missing inner key or value is taken as an empty text, so the entry is still stored.
    inner.set(innerKeys.size() > 1 ? innerKeys[1] : std::string(),
              values.size() > 1 ? values[1] : std::string());
  }
}

}  // namespace

etc_data MySQLEncoding::createRecord(const std::string& key, const SaveValue& value) {
  etc_data record;
  record.key = key;
  // Null and dictionary are tested first because their list depth is 0 as well, and they would
  // otherwise reach Kind, which has no form for them. A new value type without a Kind fails to
  // compile here.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, SaveNull>) {
          record.value = "null";
          // readRecord() does not accept this tag, so a key saved as null is in neither map after
          // the next load.
          record.type = "P";
        } else if constexpr (std::is_same_v<T, SaveDictionary>) {
          dictionaryToRecord(v, key, record);
        } else if constexpr (ListShape<T>::depth > 0) {
          listToRecord(v, record);
        } else {
          record.value = Kind<T>::text(v);
          record.type = std::string(Kind<T>::scalarTag);
        }
      },
      value);
  return record;
}

void MySQLEncoding::dictionaryToRecord(const SaveDictionary& dictionary, const std::string& key,
                                       etc_data& record) {
  record.key = key;
  record.type = "A";
  // Sorts pointers, so no entry is copied. They point into the dictionary, which must not change
  // until the text is built.
  std::vector<const SaveDictionary::Entry*> sorted;
  for (const auto& entry : dictionary.entries())
    sorted.push_back(&entry);
  // Ordering by key makes the outer order of the text independent of the order of insertion. The
  // entries of an inner dictionary keep their own order.
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
  std::string text;
  for (const SaveDictionary::Entry* entry : sorted) {
    if (const auto* inner = std::get_if<SaveSubDictionary>(&entry->second)) {
      // One nested dictionary is enough to tag the whole record AA. With lv = 3 and pos holding x
      // = 1, the text is &key1=lv&value=3 LF &key1=pos&key2=x&value=1 TAB LF.
      record.type = "AA";
      for (const auto& [innerKey, innerValue] : inner->entries())
        text += "&key1=" + entry->first + "&key2=" + innerKey + "&value=" + scalarText(innerValue) + "\t";
    } else {
      // The visitor has to return a scalar for each alternative to compile. The dictionary branch
      // is not reached, since the test above has already taken those entries.
      const SaveScalar scalar = std::visit(
          [](const auto& v) -> SaveScalar {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, SaveSubDictionary>)
              return SaveNull();
            else
              return v;
          },
          entry->second);
      text += "&key1=" + entry->first + "&value=" + scalarText(scalar);
    }
    text += "\n";
  }
  record.value = std::move(text);
}

MySQLEncoding::RowStatus MySQLEncoding::readRecord(const etc_data& record, SaveValue& value,
                                                   std::string& reason) {
  const std::string tag = record.type.value_or("");
  const bool scalarTag = isScalarTag(tag);
  const bool dictionary = tag == "A" || tag == "AA";
  // The prefix is tested before substr(), so the position lies within the tag. A tag of V alone
  // leaves an empty code, which isListCode() refuses.
  const bool list2D = tag.starts_with("VV") && isListCode(std::string_view(tag).substr(2));
  const bool list = !list2D && tag.starts_with("V") && isListCode(std::string_view(tag).substr(1));
  // The tag is judged before the value, so a row with an unknown tag is reported as such even when
  // its value is NULL. In each failing case only reason is set and value keeps what it had.
  if (!scalarTag && !dictionary && !list && !list2D) {
    reason = "the tag \"" + tag + "\" is not read back";
    return RowStatus::UnknownTag;
  }
  if (!record.value) {
    reason = "the value of a " + tag + " row is NULL";
    return RowStatus::Undecodable;
  }
  if (scalarTag) {
    auto decoded = readScalar(tag, *record.value);
    if (!decoded) {
      reason = "the text is no " + tag + " value";
      return RowStatus::Undecodable;
    }
    value = std::move(*decoded);
    return RowStatus::Decoded;
  }
  if (dictionary) {
    // Dictionaries have no failing case: lines without the expected markers are kept under
    // numbers.
    value = csvToDictionary(*record.value, tag);
    return RowStatus::Decoded;
  }
  // The code after the V letters has already been checked, so an empty result can only mean that
  // an element did not parse.
  auto decoded = list2D ? getListByVVRecord(*record.value, tag) : getListByVRecord(*record.value, tag);
  if (!decoded) {
    reason = "an element of the " + tag + " list does not parse";
    return RowStatus::Undecodable;
  }
  value = std::move(*decoded);
  return RowStatus::Decoded;
}

std::optional<SaveValue> MySQLEncoding::getListByVRecord(std::string_view text, std::string_view tag) {
  if (!tag.starts_with("V")) return std::nullopt;
  // A tag that starts with VV leaves a code starting with V here, which byCode() does not know, so
  // the result is empty.
  return byCode(tag.substr(1), [&]<class T> { return readList<T>(text); });
}

std::optional<SaveValue> MySQLEncoding::getListByVVRecord(std::string_view text, std::string_view tag) {
  if (!tag.starts_with("VV")) return std::nullopt;
  return byCode(tag.substr(2), [&]<class T> { return readList2D<T>(text); });
}

SaveDictionary MySQLEncoding::csvToDictionary(std::string_view text, std::string_view tag) {
  SaveDictionary out;
  const std::vector<std::string_view> lines = pieces(text, '\n');
  // Empty lines are counted too, so a line without a key is named by its true position in the
  // text.
  for (std::size_t number = 0; number < lines.size(); ++number) {
    if (tag == "AA")
      readNestedLine(lines[number], number, out);
    else
      readPlainLine(lines[number], number, out);
  }
  return out;
}

// Returns at least one element: index 0 is the text before the first marker, and the values follow
// from index 1. Asking for key2 in &key1=a&key2=x&value=1 gives an empty text and x. Callers
// therefore test for a size above 1 before they use a value.
std::vector<std::string> MySQLEncoding::getParseQuery(std::string_view key, std::string_view text) {
  const std::string marker = "&" + std::string(key) + "=";
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = text.find(marker, start);
    const std::string_view piece =
        text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start);
    // A value ends at the next ampersand, which begins the following field. Without one, find()
    // returns npos and substr() keeps the rest.
    out.emplace_back(piece.substr(0, piece.find('&')));
    if (found == std::string_view::npos) break;
    // Moves past the marker, so each round advances and the loop ends. The position is at most the
    // length of the text, which substr() accepts.
    start = found + marker.size();
  }
  return out;
}
