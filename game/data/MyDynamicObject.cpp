/*
 * Looks up members of the bag and makes copies that share no nested dictionary with the source.
 * The two DeepClone forms work together: the map form copies each member through the value form,
 * which calls itself for nested dictionaries.
 */
#include "data/MyDynamicObject.h"

LegacyValue MyDynamicObject::get(const std::string& name) const {
  auto found = data.find(name);
  return found == data.end() ? LegacyValue() : found->second;
}

// Names come out in the map's sorted order, not in the order they were set.
std::vector<std::string> MyDynamicObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(data.size());
  for (const auto& entry : data)
    keys.push_back(entry.first);
  return keys;
}

LegacyValue MyDynamicObject::DeepClone(const LegacyValue& value) {
  const auto* nested = std::get_if<std::shared_ptr<const LegacyDictionary>>(&value);
  // Scalars, none and a null dictionary pointer hold nothing shared, so a plain copy is enough.
  if (!nested || !*nested) return value;
  auto copy = std::make_shared<LegacyDictionary>();
  copy->entries.reserve((*nested)->entries.size());
  // Copying a LegacyValue alone would copy just the shared pointer, hence the recursion for each
  // inner value.
  for (const auto& [key, inner] : (*nested)->entries)
    copy->entries.emplace_back(key, DeepClone(inner));
  return std::shared_ptr<const LegacyDictionary>(std::move(copy));
}

MyDynamicObject::Dictionary MyDynamicObject::DeepClone(const Dictionary& dictionary) {
  Dictionary copy;
  for (const auto& [key, value] : dictionary)
    copy.emplace(key, DeepClone(value));
  return copy;
}
