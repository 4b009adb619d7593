// libFuzzer target: the save row decoder never crashes, whatever the row holds, and what it decodes
// comes back the same when it is written and decoded again (NaN equal to NaN).
//
// Inputs with no canonical form, for which only the absence of crashes is checked:
// - a text list ("VS") element ending in CR: a CR before the LF reads as part of the line break;
// - dictionaries ("A", "AA") whose keys or values hold "&", LF or (in "AA") TAB, or whose plain
//   values end in CR: the line format has no escapes, so such texts split differently when read.
// The game writes neither (its dictionaries and text lists hold names and numbers).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>

#include "app/InvariantNumber.h"
#include "data/MySQLEncoding.h"

namespace {

constexpr const char* kTags[] = {"PS",  "PF",   "PI",  "PB",  "PUI", "PD", "PL",  "P",   "VS",
                                 "VN",  "VI",   "VB",  "VUI", "VD",  "VL", "VVS", "VVN", "VVI",
                                 "VVB", "VVUI", "VVD", "VVL", "A",   "AA", "V",   "VV",  "VX"};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
bool same(const T& a, const T& b);

template <class V>
bool sameMaps(const SaveTextMap<V>& a, const SaveTextMap<V>& b) {
  std::map<std::string, const V*> left, right;
  for (const auto& [key, value] : a.entries())
    left[key] = &value;
  for (const auto& [key, value] : b.entries())
    right[key] = &value;
  if (left.size() != right.size()) return false;
  for (const auto& [key, value] : left) {
    auto other = right.find(key);
    if (other == right.end() || !same(*value, *other->second)) return false;
  }
  return true;
}

template <class... Ts>
bool sameVariants(const std::variant<Ts...>& a, const std::variant<Ts...>& b) {
  if (a.index() != b.index()) return false;
  return std::visit(
      [&b](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        return same(x, std::get<X>(b));
      },
      a);
}

template <class T>
bool same(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
  } else if constexpr (IsOptional<T>::value) {
    return a.has_value() == b.has_value() && (!a || same(*a, *b));
  } else if constexpr (IsVector<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!same(a[i], b[i])) return false;
    return true;
  } else if constexpr (std::is_same_v<T, SaveDictionary> || std::is_same_v<T, SaveSubDictionary>) {
    return sameMaps(a, b);
  } else if constexpr (std::is_same_v<T, SaveValue> || std::is_same_v<T, SaveScalar> ||
                       std::is_same_v<T, SaveDictionaryValue>) {
    return sameVariants(a, b);
  } else {
    return a == b;
  }
}

bool plainText(const std::string& text, bool tabs) {
  return text.find_first_of(tabs ? "&\n\t" : "&\n") == std::string::npos;
}

bool endsInCR(const std::string& text) {
  return !text.empty() && text.back() == '\r';
}

template <class V>
bool canonicalEntries(const SaveTextMap<V>& map, bool tabs) {
  for (const auto& [key, value] : map.entries()) {
    if (!plainText(key, tabs)) return false;
    const auto* text = std::get_if<std::string>(&value);
    if (text && (!plainText(*text, tabs) || endsInCR(*text))) return false;
    if constexpr (std::is_same_v<V, SaveDictionaryValue>) {
      if (const auto* inner = std::get_if<SaveSubDictionary>(&value))
        if (!canonicalEntries(*inner, tabs)) return false;
    }
  }
  return true;
}

/// Whether a decoded value has a canonical written form (see the comment at the top).
bool canonical(const SaveValue& value, const std::string& tag) {
  if (const auto* dictionary = std::get_if<SaveDictionary>(&value))
    return canonicalEntries(*dictionary, tag == "AA");
  if (tag == "VS") {
    if (const auto* list = std::get_if<SaveList<std::string>>(&value))
      for (const std::string& element : *list)
        if (endsInCR(element)) return false;
    if (const auto* list = std::get_if<SaveList<std::optional<std::string>>>(&value))
      for (const auto& element : *list)
        if (element && endsInCR(*element)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t tagCount = sizeof kTags / sizeof kTags[0];
  const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  etc_data row{std::string("k"), text, std::string(kTags[bytes[0] % tagCount])};
  // Some rows carry a NULL value, and a few an arbitrary tag taken from the text itself.
  if (bytes[0] >= 250) row.value.reset();
  if (bytes[0] >= 240 && bytes[0] < 250) row.type = text.substr(0, 4);

  SaveValue value;
  std::string reason;
  if (MySQLEncoding::readRecord(row, value, reason) == MySQLEncoding::RowStatus::Decoded &&
      canonical(value, row.type.value_or(""))) {
    const etc_data written = MySQLEncoding::createRecord("k", value);
    SaveValue again;
    if (MySQLEncoding::readRecord(written, again, reason) != MySQLEncoding::RowStatus::Decoded) {
      std::fprintf(stderr, "a written %s row does not decode: %s\n", written.type.value_or("").c_str(),
                   reason.c_str());
      std::abort();
    }
    if (!same(value, again)) {
      std::fprintf(stderr, "the %s row reads back differently; written as %s [%s]\n",
                   row.type.value_or("").c_str(), written.type.value_or("").c_str(),
                   written.value.value_or("<NULL>").c_str());
      std::abort();
    }
  }
  InvariantNumber::parseDouble(text);
  InvariantNumber::parseInt64(text);
  return 0;
}
