/*
 * Collects helpers that keep no state of their own. Random numbers, time, analytics and page
 * opening go through the current world, so they need one to exist; the conversions of lists,
 * numbers, times and money work from their arguments alone. ListToString and StringToList are the
 * building blocks of the nested list pair, which adds tabs between the comma-separated lists.
 */
#include "app/MyUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "app/InvariantNumber.h"
#include "app/MainEngine.h"
#include "engine/ads/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

int32_t MyUtil::xGetRandom(int32_t min, int32_t max) {
  engine::Random& random = engine::World::current().random();
  // The range's exclusive end max + 1 does not exist for the largest int.
  if (max == std::numeric_limits<int32_t>::max() && min < max)
    return std::uniform_int_distribution<int32_t>(min, max)(random.generator());
  // The range leaves out its end, so 1 to 6 is asked for as 1 to 7 and both bounds can come up.
  return random.range(min, max + 1);
}

int64_t MyUtil::GetMsec() {
  return engine::World::current().clock().msec();
}

// A start time of 0 or less counts as not set and gives 0, as does a clock that has gone back.
int64_t MyUtil::getElapsedTime(int64_t prevTime) {
  if (prevTime <= 0) return 0;
  const int64_t elapsed = GetMsec() - prevTime;
  return elapsed < 0 ? 0 : elapsed;
}

std::string MyUtil::ListToString(const std::vector<int32_t>& list) {
  std::string out;
  out.reserve(list.size() * 4);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

// Each piece between commas yields one entry, so positions are kept: an empty or unreadable piece
// becomes 0, and "1,,4" gives 1, 0, 4. An empty text gives a single 0. The counter is added to,
// not reset, and empty pieces do not count.
std::vector<int32_t> MyUtil::StringToList(const std::string& tempStr, int* unreadablePieces) {
  std::vector<int32_t> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = tempStr.find(',', start);
    const std::string_view piece = std::string_view(tempStr).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start);
    int32_t value = 0;
    if (!piece.empty()) {
      const std::optional<int32_t> parsed = InvariantNumber::parseInt32(piece);
      if (parsed)
        value = *parsed;
      else if (unreadablePieces)
        ++*unreadablePieces;
    }
    out.push_back(value);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

void MyUtil::SendCustomEvent(const std::string& eventName) {
  engine::World::current().module<engine::Analytics>().customEvent(eventName);
}

bool MyUtil::_review() {
  return openHostPage("http", MainEngine::domain,
                      "/api_v1/review.php?app_id=" + std::to_string(MainEngine::appID));
}

bool MyUtil::lineFriend() {
  return openHostPage("http", MainEngine::domain, "/qz-friend?121-banner");
}

// The host is checked before the parts are joined, because a slash or question mark in it would
// end the host early and change the page opened. The path is used as given and has to bring its
// leading slash.
bool MyUtil::openHostPage(const std::string& scheme, const std::string& host, const std::string& path) {
  if ((scheme != "http" && scheme != "https") || !isCleanHost(host)) {
    engine::Log::error("外部ページを開けません（ホスト名が不正です）: ", host);
    return false;
  }
  return engine::World::current().module<engine::Platform>().openUrl(scheme + "://" + host + path);
}

// Takes a name of letters, digits, dots and hyphens with an optional port: "host:8080" passes,
// "host:" and "host:0" do not.
bool MyUtil::isCleanHost(const std::string& host) {
  const std::size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.size() > 253 || name.front() == '.' || name.front() == '-' || name.back() == '.' ||
      name.back() == '-')
    return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '.' && c != '-') return false;
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  // Five digits at most keep std::stoi below within int; the digit check rules out a sign or
  // blanks, which it would accept.
  if (port.empty() || port.size() > 5) return false;
  for (unsigned char c : port)
    if (!std::isdigit(c)) return false;
  return std::stoi(port) > 0 && std::stoi(port) <= 65535;
}

std::string MyUtil::trim(const std::string& str) {
  constexpr const char* kBlanks = " \t\n\r";
  const std::size_t first = str.find_first_not_of(kBlanks);
  // Text made of blanks only has to leave here, since substr throws when it starts at npos.
  if (first == std::string::npos) return "";
  return str.substr(first, str.find_last_not_of(kBlanks) - first + 1);
}

std::string MyUtil::GetHierarchyPath(const engine::GameObject& self) {
  std::string path = self.name();
  for (const engine::GameObject* g = self.parent(); g; g = g->parent())
    path = g->name() + "/" + path;
  return path;
}

std::string MyUtil::numberFormat(int64_t n) {
  return std::to_string(n);
}

namespace {

std::string twoDigits(int64_t v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

// Negative times count as 0 and minutes do not roll over into hours: 3725000 ms gives "62:05".
std::string MyUtil::MSecToMMSS(int64_t msec) {
  const int64_t s = std::max<int64_t>(msec, 0) / 1000;
  return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

std::string MyUtil::MSecToMSS(int64_t msec) {
  const int64_t s = std::max<int64_t>(msec, 0) / 1000;
  return std::to_string(s / 60) + ":" + twoDigits(s % 60);
}

std::string MyUtil::HanToZenNum(const std::string& s) {
  std::string out;
  out.reserve(s.size() * 3);
  // Going byte by byte keeps other UTF-8 characters whole, because the bytes of a multi-byte
  // character are never in the ASCII digit range.
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      // U+FF10 + d in UTF-8: EF BC 90+d.
      out += '\xEF';
      out += '\xBC';
      out += static_cast<char>(0x90 + (c - '0'));
    } else {
      out += c;
    }
  }
  return out;
}

// The whole trimmed text must be a number: " -5 " gives -5, but "12a" gives 0 rather than 12.
int32_t MyUtil::Int(const char* s) {
  if (!s) return 0;
  std::string t = trim(s);
  if (t.empty()) return 0;
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return 0;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = v * 10 + (t[i] - '0');
    // Stopping here keeps v far from overflowing however long the text is. The limit is one above
    // the largest int so that -2147483648 can still be read; the check after the sign refuses the
    // positive 2147483648.
    if (v > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return 0;
  }
  if (t[0] == '-') v = -v;
  if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return 0;
  return static_cast<int32_t>(v);
}

// Rounds down, so -1.5 becomes -2 where a plain cast gives -1. The limits are applied before the
// cast, which is undefined for values outside the int range.
int32_t MyUtil::Int(float f) {
  if (std::isnan(f)) return 0;
  const double d = std::floor(static_cast<double>(f));
  if (d >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (d <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

namespace {

// The older money format with `decimals` places.
std::string oldMoneyFormat(double value, int decimals) {
  // Positive infinity becomes the largest double and ends as the capped "Z" text; NaN and negative
  // infinity become 0.
  if (!std::isfinite(value)) value = value > 0 ? std::numeric_limits<double>::max() : 0;
  if (std::fabs(value) < 1000) return std::to_string(static_cast<int64_t>(value));
  int step = 0;
  // Each division by 1000 moves one letter on, up to Z at step 26. With three decimals, 1234567
  // becomes 1.234567 after two steps and prints as "1.234B".
  while (std::fabs(value) / 1000 >= 1 && step < 26) {
    value /= 1000;
    ++step;
  }
  if (std::fabs(value) >= 1000) return std::string(decimals == 3 ? "999.999" : "999.99") + "Z";
  const double scale = decimals == 3 ? 1000.0 : 100.0;
  // Cutting first keeps snprintf from rounding up: 999999.6 gives "999.999A", not "1000.000A".
  const double cut = std::trunc(value * scale) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, cut);
  return std::string(buf) + static_cast<char>('A' + step - 1);
}

}  // namespace

std::string MyUtil::getMoneyFormat(double tmp) {
  return oldMoneyFormat(tmp, 3);
}

std::string MyUtil::getMoneyFormatL5(double tmp) {
  return oldMoneyFormat(tmp, 2);
}

// Milliseconds count from the start of 0001-01-01; a negative count returns the DateTime as
// constructed.
MyUtil::DateTime MyUtil::GetDayByMsec(int64_t msec) {
  DateTime d;
  if (msec < 0) return d;
  constexpr int64_t kDay = 86400000;
  int64_t days = msec / kDay;
  int64_t rest = msec % kDay;
  d.hour = static_cast<int>(rest / 3600000);
  d.minute = static_cast<int>(rest / 60000 % 60);
  d.second = static_cast<int>(rest / 1000 % 60);
  d.millisecond = static_cast<int>(rest % 1000);
  // Days from 0001-01-01 to a civil date (proleptic Gregorian), counted from 0000-03-01 as the
  // usual era arithmetic does.
  const int64_t z = days + 306;  // 0000-03-01 .. 0001-01-01 is 306 days
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // Years here begin in March, which puts the leap day at the end. For 0 ms, z and doe are 306,
  // yoe is 0, doy 306 and mp 10, which gives day 1, month 1 and, as January belongs to the next
  // civil year, year 1.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

std::string MyUtil::ListListToString(const std::vector<std::vector<int32_t>>& lists) {
  std::string out;
  for (std::size_t i = 0; i < lists.size(); ++i)
    out += (i ? "\t" : "") + ListToString(lists[i]);
  return out;
}

std::vector<std::vector<int32_t>> MyUtil::StringToListList(const std::string& tempStr) {
  std::vector<std::vector<int32_t>> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = tempStr.find('\t', start);
    const std::string piece = tempStr.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    // An empty piece is handled here because StringToList would turn it into a list holding one 0.
    // An empty text therefore gives one empty list.
    out.push_back(piece.empty() ? std::vector<int32_t>{} : StringToList(piece));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}
