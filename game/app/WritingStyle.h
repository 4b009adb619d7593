#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Text;
}

/// Money texts: a short number with two decimals and a unit letter that steps every factor of 1000.
class WritingStyle {
 public:
  /// The unit suffixes by number of factors of 1000 removed: "A" (plain) to "Z", then "AA" to "AZ".
  static const std::array<std::string, 52> siArray;
  /// Fill texts of the decimals.
  static constexpr const char* zero2 = "00";
  static constexpr const char* zero = "0";

  /// The integer part (with a trailing "." when dot), the two decimal digits cut (not rounded) to
  /// hundredths, and the unit suffix: 1234567 gives "1.", "23", "C". Amounts beyond "AZ" show
  /// "999.", "99", "AZ".
  static std::array<std::string, 3> convertMoneyStyleArray(double value, bool dot);
  /// The three texts of convertMoneyStyleArray (with the point) joined: "1.23C".
  static std::string convertMoneyStyle(double value);
  /// Writes the three texts of convertMoneyStyleArray (with the point) into three texts; a missing
  /// text is passed over.
  static void setMoneyTexts(double value, const engine::Ref<engine::Text>& whole,
                            const engine::Ref<engine::Text>& decimals, const engine::Ref<engine::Text>& unit);
  /// The suffix for num factors of 1000; "" for a num outside the table.
  static std::string getSI(std::int32_t num);
};
