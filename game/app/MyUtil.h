#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

/// The game's static utilities: the random integer of every event roll, the local wall clock that
/// idle income and timers are measured with, the text form of integer lists in the save store,
/// the one-line analytics event and the launchers of outside pages. Those that need a world act on
/// the current one.
class MyUtil {
 public:
  /// A uniformly drawn integer from min to max, both included, from the world's random source.
  /// Callers pass min <= max.
  static int32_t xGetRandom(int32_t min, int32_t max);
  /// The local wall clock (local time, not UTC) in whole milliseconds from midnight of
  /// 1 January of year 1.
  static int64_t GetMsec();
  /// Milliseconds from prevTime to now on that clock; 0 when prevTime <= 0, and 0 when the clock
  /// now reads earlier than prevTime (it was set back).
  static int64_t getElapsedTime(int64_t prevTime);

  /// The integers in decimal joined by "," with nothing around them; [] gives "".
  static std::string ListToString(const std::vector<int32_t>& list);
  /// The text split at every "," (empty pieces kept), each piece read as a decimal 32-bit integer
  /// with optional blanks and sign. An empty piece reads as 0, so "" reads as [0]. A piece that is
  /// no such integer reads as 0 too and is counted in unreadablePieces when it is given.
  static std::vector<int32_t> StringToList(const std::string& tempStr, int* unreadablePieces = nullptr);

  /// Sends one design event with that name to the analytics service; nothing for "".
  static void SendCustomEvent(const std::string& eventName);
  /// Opens the store-review page of the promotion host.
  static bool _review();
  /// Opens the messaging app's friend page on the promotion host (MainEngine::domain).
  static bool lineFriend();
  /// Opens scheme://host + path in the browser, but only when the host is a plain host name or
  /// address with an optional port; anything else is logged and nothing opens.
  static bool openHostPage(const std::string& scheme, const std::string& host, const std::string& path);
  /// Letters, digits, dots and hyphens (not at either end), then optionally ":" and a port.
  static bool isCleanHost(const std::string& host);
  /// The text without its leading and trailing runs of blanks, "\n" and "\r".
  static std::string trim(const std::string& str);
  /// The names of an object and its parents from the root down, joined by "/".
  static std::string GetHierarchyPath(const engine::GameObject& self);

  /// The decimal text of n, unchanged (no thousands separators).
  static std::string numberFormat(int64_t n);
  /// Whole minutes (at least two digits) ":" the remaining whole seconds (two digits); negative
  /// counts show 00:00.
  static std::string MSecToMMSS(int64_t msec);
  /// The same with the minutes not padded ("0:05").
  static std::string MSecToMSS(int64_t msec);
  /// Every ASCII digit replaced by its full-width form (U+FF10 to U+FF19).
  static std::string HanToZenNum(const std::string& s);
  /// A text read as a 32-bit decimal integer (blanks and a sign allowed); 0 for a null or
  /// unreadable text or one out of range.
  static int32_t Int(const char* s);
  static int32_t Int(const std::string& s) { return Int(s.c_str()); }
  static int32_t Int(int32_t i) { return i; }
  /// Rounded down (0 for NaN, clamped to the 32-bit range).
  static int32_t Int(float f);
  /// The older money format in units of thousands: below 1000 the whole amount; from 1000 on the
  /// amount divided by 1000 as often as it stays at least 1 (at most 26 times), cut to three
  /// decimals, with the letter of the step ("A" for thousands ... "Z" for 1000 to the 26th);
  /// anything beyond shows "999.999Z".
  static std::string getMoneyFormat(double tmp);
  /// The same with two decimals ("999.99Z" beyond "Z").
  static std::string getMoneyFormatL5(double tmp);
  /// The local date and time of a GetMsec value.
  struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
  };
  static DateTime GetDayByMsec(int64_t msec);
  /// Inner lists written by ListToString, separated by tabs.
  static std::string ListListToString(const std::vector<std::vector<int32_t>>& lists);
  /// The text split at tabs, each piece read by StringToList; an empty piece is an empty list.
  static std::vector<std::vector<int32_t>> StringToListList(const std::string& tempStr);
};
