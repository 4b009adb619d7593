#pragma once

#include <cstdint>
#include <string>

/// A door's condition and price as its popups show them: the stations to build (the decimal text of
/// the door item's description), how many stand, and the two condition lines.
struct OjamaJouken {
  /// Stations the door asks for; -1 when its description is not a whole number (never met).
  int32_t required = -1;
  int32_t built = 0;
  std::string setsumei;

  static OjamaJouken of(int32_t itemNo);
  bool met() const { return required >= 0 && required - built <= 0; }
  /// "駅を" + the description + "つ建設する".
  std::string line1() const { return "駅を" + setsumei + "つ建設する"; }
  /// "条件達成！" when met, else "あと" + the stations missing + "つ建設する".
  std::string line2() const;
};
