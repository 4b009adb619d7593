#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/SaveValue.h"
#include "engine/amf/Amf3Reader.h"

struct LegacyDictionary;

/// A converted value of an old save: none, a scalar (text, truth value, integer, number; a date as
/// its milliseconds since 1970), or a nested dictionary.
using LegacyValue =
    std::variant<std::monostate, std::string, bool, std::int32_t, double, std::shared_ptr<const LegacyDictionary>>;

/// A text-keyed dictionary converted from an AMF object, table or array, in member order.
struct LegacyDictionary {
  std::vector<std::pair<std::string, LegacyValue>> entries;
  /// The value of a key, or nullptr.
  const LegacyValue* find(const std::string& key) const;
};

/// The conversion of the previous generation's AMF objects into text-keyed dictionaries, and of
/// those into the values of the save store's write map.
///
/// Members that are none map to none; objects, tables (AMF dictionaries), arrays and object vectors
/// become dictionaries (arrays and vectors keyed "0", "1", ...; an array's named members beside
/// them); int, uint and number vectors and byte arrays map to none; scalars stay as they are.
/// Two members whose keys have the same text make the whole conversion fail.
class LegacySaveConversion {
 public:
  /// The bound on what a conversion builds: text bytes plus 16 per value. Shared values of the
  /// tree are converted once per use, so a small tree could otherwise grow without end.
  static constexpr std::size_t MAX_CONVERTED_BYTES = std::size_t{64} << 20;

  /// The outcome of a conversion: the dictionary, or null with the reason.
  struct Result {
    std::shared_ptr<const LegacyDictionary> dictionary;
    std::string error;
    bool ok() const { return dictionary != nullptr; }
  };

  /// An AMF object's members as a dictionary (none gives an empty one). Anything but an object,
  /// none or undefined is refused.
  static Result convertAmfObject(const engine::amf::ValuePtr& object);
  /// An AMF dictionary's entries as a dictionary, keyed by each key's text (texts, integers,
  /// numbers, truth values; other keys are refused).
  static Result hashtableToDictionary(const engine::amf::ValuePtr& table);

  /// The write map that importing the dictionary gives: each entry under its key, nested
  /// dictionaries as dictionary values. The store holds two dictionary levels: an entry nested
  /// deeper is left out and named in `skipped` with the reason.
  struct Image {
    std::map<std::string, SaveValue> values;
    std::vector<std::string> skipped;
  };
  static Image toSaveImage(const LegacyDictionary& dictionary);
};
