#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "data/SaveValue.h"

/// The save store's write map: a sorted map from text keys to values, read and written as a
/// std::map is, that also records which keys its writers may have changed since the store last
/// matched it with the stored image, so a flush compares only those. Every non-const access counts
/// as a change of the keys it reaches (a non-const iteration, a whole assignment or clear() of all
/// of them); a write of a value equal to the one held changes nothing.
class SaveMap {
 public:
  using Map = std::map<std::string, SaveValue>;
  using key_type = Map::key_type;
  using mapped_type = Map::mapped_type;
  using value_type = Map::value_type;
  using size_type = Map::size_type;
  using iterator = Map::iterator;
  using const_iterator = Map::const_iterator;

  SaveMap() = default;
  SaveMap(Map map) : map_(std::move(map)), allTouched_(true) {}
  SaveMap& operator=(Map map) {
    map_ = std::move(map);
    touchAll();
    return *this;
  }

  /// The map as it stands, for reading.
  const Map& map() const { return map_; }
  operator const Map&() const { return map_; }

  const_iterator find(const std::string& key) const { return map_.find(key); }
  const SaveValue& at(const std::string& key) const { return map_.at(key); }
  size_type count(const std::string& key) const { return map_.count(key); }
  bool contains(const std::string& key) const { return map_.contains(key); }
  size_type size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }
  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  const_iterator cbegin() const { return map_.cbegin(); }
  const_iterator cend() const { return map_.cend(); }

  SaveValue& operator[](const std::string& key) {
    touch(key);
    return map_[key];
  }
  SaveValue& at(const std::string& key) {
    SaveValue& value = map_.at(key);
    touch(key);
    return value;
  }
  iterator find(const std::string& key) {
    const iterator it = map_.find(key);
    if (it != map_.end()) touch(key);
    return it;
  }
  iterator begin() {
    touchAll();
    return map_.begin();
  }
  iterator end() { return map_.end(); }
  /// Sets the key's value; the key counts as changed only when the value differs from the one held.
  template <class V>
  std::pair<iterator, bool> insert_or_assign(const std::string& key, V&& value) {
    SaveValue v(std::forward<V>(value));
    const iterator it = map_.find(key);
    if (it == map_.end()) {
      touch(key);
      return map_.emplace(key, std::move(v));
    }
    if (!same(it->second, v)) touch(key);
    it->second = std::move(v);
    return {it, false};
  }
  template <class V>
  std::pair<iterator, bool> emplace(const std::string& key, V&& value) {
    auto result = map_.emplace(key, std::forward<V>(value));
    if (result.second) touch(key);
    return result;
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return emplace(entry.first, entry.second); }
  size_type erase(const std::string& key) {
    const size_type n = map_.erase(key);
    if (n) touch(key);
    return n;
  }
  iterator erase(const_iterator it) {
    touch(it->first);
    return map_.erase(it);
  }
  void clear() {
    map_.clear();
    touchAll();
  }

  /// The keys changed since untouch(), in key order (meaningless while allTouched()).
  const std::set<std::string>& touched() const { return touched_; }
  /// Whether every key may have changed (a whole assignment, clear(), a non-const iteration).
  bool allTouched() const { return allTouched_; }
  /// Marks the map as matching the stored image again.
  void untouch() {
    touched_.clear();
    allTouched_ = false;
  }

 private:
  void touch(const std::string& key) {
    if (!allTouched_) touched_.insert(key);
  }
  void touchAll() {
    allTouched_ = true;
    touched_.clear();
  }
  static bool same(const SaveValue& a, const SaveValue& b);

  Map map_;
  std::set<std::string> touched_;
  bool allTouched_ = false;
};
