#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Tables;

/// Checks the master-data tables before they are read, and parses their numbers. A table that
/// lacks a row or a column the records use, or holds a number that does not parse, is a packaging
/// fault: the check names the first one by asset, row and column.
class TableCheck {
 public:
  /// The first fault of the eight tables, or an empty text when they are all usable.
  static std::string check(const Tables& tables);

  /// A whole decimal number fitting 32 bits, the whole text and nothing else.
  static bool parseWholeNumber(std::string_view text, int32_t& out);
  /// A finite decimal floating-point number ("1200", "3.5", "1e+12"), the whole text.
  static bool parseNumber(std::string_view text, double& out);
  /// The whole number, or 0 when the text is not one (only for texts already checked).
  static int32_t wholeNumberOr0(std::string_view text);
  /// The number, or 0 when the text is not one (only for texts already checked).
  static double numberOr0(std::string_view text);
};
