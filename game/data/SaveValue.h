#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A text-keyed dictionary that keeps its entries in insertion order (setting a key again keeps its
/// place), as the save store's dictionary rows are written and read.
template <class V>
class SaveTextMap {
 public:
  using Entry = std::pair<std::string, V>;

  /// Sets the value of a key, appending the key when it is new.
  void set(const std::string& key, V value) {
    for (Entry& entry : entries_)
      if (entry.first == key) {
        entry.second = std::move(value);
        return;
      }
    entries_.emplace_back(key, std::move(value));
  }
  /// The value of a key, or nullptr.
  const V* find(const std::string& key) const {
    for (const Entry& entry : entries_)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  V* find(const std::string& key) { return const_cast<V*>(std::as_const(*this).find(key)); }

  /// The entries in insertion order.
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>& entries() { return entries_; }
  /// The number of entries.
  std::size_t size() const { return entries_.size(); }
  /// True without entries.
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

/// The null value of the save store: written with the tag "P", never read back.
using SaveNull = std::monostate;

/// A scalar of a dictionary: null, a text, or one of the number and truth kinds.
using SaveScalar =
    std::variant<SaveNull, std::string, float, std::int32_t, bool, std::uint32_t, double, std::int64_t>;

/// The inner dictionary of a dictionary row.
using SaveSubDictionary = SaveTextMap<SaveScalar>;

/// An entry of a dictionary row: a scalar, or an inner dictionary (which makes the row "AA").
using SaveDictionaryValue = std::variant<SaveNull, std::string, float, std::int32_t, bool, std::uint32_t,
                                         double, std::int64_t, SaveSubDictionary>;

/// The value of a dictionary row (tag "A", or "AA" when it holds an inner dictionary).
using SaveDictionary = SaveTextMap<SaveDictionaryValue>;

/// Lists of one element kind, optionally with absent elements, one or two levels deep.
template <class T>
using SaveList = std::vector<T>;
template <class T>
using SaveList2D = std::vector<std::vector<T>>;

/// One value of the save store's write map. Its kind fixes the row's type tag: text "PS", float
/// "PF", int32 "PI", bool "PB", uint32 "PUI", double "PD", int64 "PL", null "P", lists "V"/"VV" +
/// element code, dictionaries "A"/"AA". Kinds are exact: an int32 5 and an int64 5 differ.
using SaveValue =
    std::variant<SaveNull, std::string, float, std::int32_t, bool, std::uint32_t, double, std::int64_t,
                 SaveList<std::string>, SaveList<float>, SaveList<std::int32_t>, SaveList<bool>,
                 SaveList<std::uint32_t>, SaveList<double>, SaveList<std::int64_t>,
                 SaveList<std::optional<std::string>>, SaveList<std::optional<float>>,
                 SaveList<std::optional<std::int32_t>>, SaveList<std::optional<bool>>,
                 SaveList<std::optional<std::uint32_t>>, SaveList<std::optional<double>>,
                 SaveList<std::optional<std::int64_t>>, SaveList2D<std::string>, SaveList2D<float>,
                 SaveList2D<std::int32_t>, SaveList2D<bool>, SaveList2D<std::uint32_t>, SaveList2D<double>,
                 SaveList2D<std::int64_t>, SaveList2D<std::optional<std::string>>,
                 SaveList2D<std::optional<float>>, SaveList2D<std::optional<std::int32_t>>,
                 SaveList2D<std::optional<bool>>, SaveList2D<std::optional<std::uint32_t>>,
                 SaveList2D<std::optional<double>>, SaveList2D<std::optional<std::int64_t>>, SaveDictionary>;
