#pragma once

#include <cstdint>
#include <string>

/// Countdown and line-break texts.
class Tutility {
 public:
  /// The line-break markers of master-data texts: "@" and the full-width "＠".
  static constexpr const char* kaigyoString1 = "@";
  static constexpr const char* kaigyoString2 = "＠";

  /// Minutes and seconds of a number of seconds, two digits each: 61 gives "01:01". Hours are
  /// dropped (3661 gives "01:01"); 0 or less gives "00:00".
  static std::string secHenkan(std::int32_t targetSec);
  /// Hours (not padded), minutes and seconds: 3661 gives "1:01:01"; 0 or less gives "0:00:00".
  static std::string secHenkanHour(std::int32_t targetSec);
  /// The text with every "@", then every "＠", turned into a line feed.
  static std::string kaigyoHenkan(const std::string& targetString);
};
