#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Number and truth-value texts in the invariant conventions ("." as the decimal point, "-" as
/// the sign, no digit grouping), the same whatever the process locale. Used by the save store
/// and the money text.
class InvariantNumber {
 public:
  /// The fewest significant digits that parse back to the same value; plain notation for decimal
  /// exponents -5 < e < 15, else "1E+15", "1E-05", "9.99999E+155"; "NaN", "Infinity", "-Infinity".
  static std::string toText(double value);
  /// The same rules for a float, with plain notation for -5 < e < 7.
  static std::string toText(float value);
  /// Decimal digits with a leading "-" for negatives.
  static std::string toText(std::int32_t value);
  static std::string toText(std::uint32_t value);
  static std::string toText(std::int64_t value);
  /// "True" or "False".
  static std::string toText(bool value);

  /// Parses what toText writes; also ignores surrounding white space, accepts a leading "+",
  /// "," as digit grouping in the integer part, and "NaN"/"Infinity" in any letter case.
  /// Out-of-range or malformed texts give nullopt.
  static std::optional<double> parseDouble(std::string_view text);
  static std::optional<float> parseFloat(std::string_view text);
  /// Decimal integers with an optional sign and surrounding white space.
  static std::optional<std::int32_t> parseInt32(std::string_view text);
  static std::optional<std::uint32_t> parseUInt32(std::string_view text);
  static std::optional<std::int64_t> parseInt64(std::string_view text);
  /// "True" or "False" in any letter case, with surrounding white space.
  static std::optional<bool> parseBool(std::string_view text);
};
