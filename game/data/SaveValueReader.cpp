/*
 * Converts a stored value of varying kind into the whole number, double, integer list or text list
 * a caller asks for. Whole numbers go through scalarWhole, so a text, truth value or fraction
 * reads alike whether it stands alone or inside a list. Both list readers also take a dictionary,
 * which dictionaryAsList first puts into index order. When no form fits, a reader returns nullopt
 * and names the value's kind in reason.
 */
#include "data/SaveValueReader.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "app/InvariantNumber.h"
#include "app/MyUtil.h"
#include "data/MySQLEncoding.h"

namespace {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Matches vectors and exposes their element type, so one generic visitor in integerList handles
// number, text and optional lists.
template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
  using Element = E;
};

std::optional<int64_t> wholeOf(double d) {
  if (std::isnan(d)) return std::nullopt;
  // Casting a double outside the 64-bit range is undefined, so the limits apply from 9.2e18, just
  // inside the true maximum of about 9.223e18. Infinities end here too.
  if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(d));
}

std::optional<int64_t> wholeOfText(const std::string& text) {
  // The whole-number parse comes first because a double cannot hold each 64-bit integer:
  // 9007199254740993 would come back as 9007199254740992. A fraction read by the fallback loses
  // its decimals, 12.7 giving 12.
  if (auto whole = InvariantNumber::parseInt64(text)) return whole;
  if (auto d = InvariantNumber::parseDouble(text)) return wholeOf(*d);
  return std::nullopt;
}

// A scalar alternative as a whole number; nullopt for texts that hold none.
template <class T>
std::optional<int64_t> scalarWhole(const T& v) {
  if constexpr (std::is_same_v<T, std::string>)
    return wholeOfText(v);
  else if constexpr (std::is_same_v<T, bool>)
    return v ? 1 : 0;
  else if constexpr (std::is_floating_point_v<T>)
    return wholeOf(static_cast<double>(v));
  else
    return static_cast<int64_t>(v);
}

template <class T>
constexpr bool kScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

int32_t saturated(int64_t v) {
  // Compared while still 64 bits wide, so 3000000000 becomes 2147483647 instead of wrapping.
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The entries of a dictionary keyed "0" .. "n-1" (in any order) by index, as an imported save
// holds a list; nullopt for any other keys.
std::optional<std::vector<const SaveDictionaryValue*>> dictionaryAsList(const SaveDictionary& dictionary) {
  std::vector<const SaveDictionaryValue*> elements(dictionary.size(), nullptr);
  for (const auto& [key, value] : dictionary.entries()) {
    const std::optional<int32_t> index = InvariantNumber::parseInt32(key);
    // A key must be in range, not seen before and written in plain form, so "01" fails. As n
    // entries then fill n different slots, no null pointer is left. Keys "1" and "0" pass; "0" and
    // "2" fail, since 2 is not below the size 2.
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= elements.size() ||
        InvariantNumber::toText(*index) != key || elements[*index])
      return std::nullopt;
    // Points at the dictionary's own entry, so the result must not outlive the dictionary.
    elements[*index] = &value;
  }
  return elements;
}

}  // namespace

std::optional<int64_t> SaveValueReader::integer(const SaveValue& value, std::string& reason) {
  std::optional<int64_t> out = std::visit(
      [](const auto& v) -> std::optional<int64_t> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (kScalar<T>)
          return scalarWhole(v);
        else
          return std::nullopt;
      },
      value);
  if (!out) reason = "no whole number in a value of kind " + kindName(value);
  return out;
}

std::optional<double> SaveValueReader::number(const SaveValue& value, std::string& reason) {
  std::optional<double> out = std::visit(
      [](const auto& v) -> std::optional<double> {
        using T = std::decay_t<decltype(v)>;
        // Text goes straight to the double parse. Stored integers beyond 2^53 may be rounded by
        // the cast below.
        if constexpr (std::is_same_v<T, std::string>)
          return InvariantNumber::parseDouble(v);
        else if constexpr (std::is_same_v<T, bool>)
          return v ? 1.0 : 0.0;
        else if constexpr (std::is_arithmetic_v<T>)
          return static_cast<double>(v);
        else
          return std::nullopt;
      },
      value);
  if (!out) reason = "no number in a value of kind " + kindName(value);
  return out;
}

std::optional<std::vector<int32_t>> SaveValueReader::integerList(const SaveValue& value, std::string& reason,
                                                                 int& unreadable) {
  if (const auto* text = std::get_if<std::string>(&value)) return MyUtil::StringToList(*text, &unreadable);
  if (const auto* dictionary = std::get_if<SaveDictionary>(&value)) {
    if (auto elements = dictionaryAsList(*dictionary)) {
      std::vector<int32_t> list;
      list.reserve(elements->size());
      for (const SaveDictionaryValue* element : *elements) {
        const std::optional<int64_t> whole = std::visit(
            [](const auto& v) -> std::optional<int64_t> {
              using T = std::decay_t<decltype(v)>;
              if constexpr (kScalar<T>)
                return scalarWhole(v);
              else
                return std::nullopt;
            },
            *element);
        // Adds to the caller's count without resetting it. The 0 keeps the element's place so
        // later indexes do not shift: "5", a null and 3000000000 give 5, 0 and 2147483647, with
        // one more unreadable.
        if (!whole) ++unreadable;
        list.push_back(whole ? saturated(*whole) : 0);
      }
      return list;
    }
  }
  std::optional<std::vector<int32_t>> out = std::visit(
      [&unreadable](const auto& v) -> std::optional<std::vector<int32_t>> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (IsList<T>::value) {
          using E = typename IsList<T>::Element;
          // Lists whose elements are neither scalar nor optional are refused whole, not read as
          // zeros.
          if constexpr (kScalar<E> || IsOptional<E>::value) {
            std::vector<int32_t> list;
            list.reserve(v.size());
            for (const E& element : v) {
              std::optional<int64_t> whole;
              if constexpr (IsOptional<E>::value) {
                if (element) whole = scalarWhole(*element);
              } else {
                whole = scalarWhole(element);
              }
              if (!whole) ++unreadable;
              list.push_back(whole ? saturated(*whole) : 0);
            }
            return list;
          }
        }
        return std::nullopt;
      },
      value);
  if (!out) reason = "no integer list in a value of kind " + kindName(value);
  return out;
}

std::optional<std::vector<std::string>> SaveValueReader::textList(const SaveValue& value,
                                                                  std::string& reason) {
  if (const auto* list = std::get_if<SaveList<std::string>>(&value)) return *list;
  if (const auto* list = std::get_if<SaveList<std::optional<std::string>>>(&value)) {
    std::vector<std::string> out;
    out.reserve(list->size());
    for (const auto& element : *list)
      out.push_back(element.value_or(""));
    return out;
  }
  if (const auto* dictionary = std::get_if<SaveDictionary>(&value)) {
    auto elements = dictionaryAsList(*dictionary);
    std::vector<std::string> out;
    // Tested on each pass because the body may reset elements, which ends the loop and rejects the
    // dictionary.
    for (std::size_t i = 0; elements && i < elements->size(); ++i) {
      const SaveDictionaryValue& element = *(*elements)[i];
      // Stricter than integerList: a single number among the entries refuses the whole dictionary,
      // and only SaveNull is turned into an empty text.
      if (const auto* text = std::get_if<std::string>(&element)) out.push_back(*text);
      else if (std::holds_alternative<SaveNull>(element)) out.emplace_back();
      else elements.reset();
    }
    if (elements) return out;
  }
  reason = "no text list in a value of kind " + kindName(value);
  return std::nullopt;
}

std::string SaveValueReader::kindName(const SaveValue& value) {
  // Builds a throwaway record just to read the type tag it is given; "?" is returned when it has
  // none.
  return MySQLEncoding::createRecord("", value).type.value_or("?");
}
