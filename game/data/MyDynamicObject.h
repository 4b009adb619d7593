#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/LegacySaveConversion.h"

/// A property bag over a text-keyed dictionary of converted old-save values. Reading a member
/// that is not there gives none.
class MyDynamicObject {
 public:
  using Dictionary = std::map<std::string, LegacyValue>;

  /// A new empty bag.
  static MyDynamicObject Create() { return {}; }

  /// The member's value, or none.
  LegacyValue get(const std::string& name) const;
  /// Sets a member.
  void set(const std::string& name, LegacyValue value) { data[name] = std::move(value); }
  /// The same as get.
  LegacyValue operator[](const std::string& key) const { return get(key); }
  /// The member names.
  std::vector<std::string> Keys() const;
  /// The listing of dynamic member names the bag offers: always empty.
  std::vector<std::string> GetDynamicMemberNames() const { return {}; }

  /// Replaces the dictionary.
  void setData(Dictionary dictionary) { data = std::move(dictionary); }
  /// Takes a deep copy of the dictionary.
  void copyParams(const Dictionary& dictionary) { data = DeepClone(dictionary); }
  /// A deep copy of the dictionary.
  Dictionary getDeepCopy() const { return DeepClone(data); }
  /// Removes a member: true when it was there.
  bool deleteMember(const std::string& name) { return data.erase(name) > 0; }
  /// Starts a new empty dictionary.
  void clear() { data = {}; }

  /// A deep copy of a value: nested dictionaries are copied, not shared.
  static LegacyValue DeepClone(const LegacyValue& value);
  static Dictionary DeepClone(const Dictionary& dictionary);

  Dictionary data;
};
