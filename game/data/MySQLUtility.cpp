/*
 * Compares two save values through a family of overloads that call one another. The variant
 * overload matches the kinds and passes on the held values, containers recurse into their
 * elements, and whatever has no overload of its own falls to the generic ==.
 */
#include "data/MySQLUtility.h"

#include <bit>

namespace {

// Every overload is declared first, so that each one's body sees all the others.
template <class T>
bool same(const T& a, const T& b);
template <class T>
bool same(const std::optional<T>& a, const std::optional<T>& b);
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b);
template <class V>
bool same(const SaveTextMap<V>& a, const SaveTextMap<V>& b);
template <class... Kinds>
bool same(const std::variant<Kinds...>& a, const std::variant<Kinds...>& b);

bool same(const SaveNull&, const SaveNull&) {
  return true;
}
// Compares bit patterns because == would call 0 and -0 equal: here they are 0x00000000 and
// 0x80000000.
bool same(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
// vector<bool> packs its elements as bits, so it is compared whole instead of element by element.
bool same(const std::vector<bool>& a, const std::vector<bool>& b) {
  return a == b;
}

template <class T>
bool same(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Both are absent or both present here; two absent elements are equal.
  return !a || same(*a, *b);
}

template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

template <class V>
bool same(const SaveTextMap<V>& a, const SaveTextMap<V>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a.entries()[i].first != b.entries()[i].first || !same(a.entries()[i].second, b.entries()[i].second))
      return false;
  return true;
}

template <class... Kinds>
bool same(const std::variant<Kinds...>& a, const std::variant<Kinds...>& b) {
  // Must come first: std::get below throws when b holds another kind.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using Kind = std::decay_t<decltype(x)>;
        return same(x, std::get<Kind>(b));
      },
      a);
}

template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}

}  // namespace

bool MySQLUtility::ValueEquals(const SaveValue& a, const SaveValue& b) {
  return same(a, b);
}
