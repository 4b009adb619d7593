#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/SaveValue.h"

/// Reads values of the save store's write map as the kind a caller needs, accepting the other
/// kinds an older or imported save may hold for the same key: any number kind, a truth value or a
/// number text for a number; a comma text or a list of numbers for an integer list; a list of
/// texts (absent elements as "") for a text list; for either list, a dictionary keyed "0" .. "n-1"
/// as an imported save holds one. Anything else gives nullopt and the reason.
class SaveValueReader {
 public:
  /// A whole number (numbers with a fraction are truncated toward 0), saturated to 64 bits.
  static std::optional<int64_t> integer(const SaveValue& value, std::string& reason);
  /// A number; NaN and the infinities come back as they are.
  static std::optional<double> number(const SaveValue& value, std::string& reason);
  /// An integer list; unreadable counts the elements that read as 0 because they were no integer.
  static std::optional<std::vector<int32_t>> integerList(const SaveValue& value, std::string& reason,
                                                         int& unreadable);
  /// A list of texts.
  static std::optional<std::vector<std::string>> textList(const SaveValue& value, std::string& reason);
  /// The store's type tag of a value's kind, for log lines ("PI", "VS", ...).
  static std::string kindName(const SaveValue& value);
};
