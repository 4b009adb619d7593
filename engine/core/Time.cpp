/*
 * Computes local time in 100-ns ticks as a base plus offsetTicks_. The base is the system clock
 * or, after setManual(), a counter that advance() moves. shift() leaves the base alone and alters
 * the offset, so both modes can be moved the same way.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years start in March here, which puts the leap day last. 1970-01-01 becomes year 1969: era 4,
  // yoe 369, doy 306 and doe 135080 add up to 719468 days, so daysSince1970 is 0 and the result
  // 719162.
  y -= m <= 2;
  // Integer division truncates towards zero, so negative years are lowered by 399 first to round
  // the era down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysSince1970 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}

}  // namespace

std::int64_t WallClock::realLocalTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
  return kUnixEpochTicks + sinceEpoch / 100 + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t WallClock::ticksOf(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = daysFromCivil(year, month, day);
  return ((days * 24 + hour) * 60 + minute) * 60 * kTicksPerSecond + second * kTicksPerSecond;
}

std::int64_t WallClock::ticks() const {
  return (manual_ ? manualTicks_ : realLocalTicks()) + offsetTicks_;
}

void WallClock::setManual(std::int64_t startTicks) {
  manual_ = true;
  manualTicks_ = startTicks;
  manualFraction_ = 0;
  offsetTicks_ = 0;
}

void WallClock::advance(double seconds) {
  if (!manual_) return;
  // The fraction carries over so that short frames lose no time: 2.5 ticks move the clock by 2,
  // and the next 2.5 by 3.
  const double exact = seconds * kTicksPerSecond + manualFraction_;
  const double whole = std::floor(exact);
  manualTicks_ += static_cast<std::int64_t>(whole);
  manualFraction_ = exact - whole;
}

bool WallClock::shift(double seconds) {
  const std::int64_t base = manual_ ? manualTicks_ : realLocalTicks();
  const double wanted = static_cast<double>(base) + static_cast<double>(offsetTicks_) +
                        (std::isnan(seconds) ? 0 : seconds) * kTicksPerSecond;
  // Doubles hold the range's ends only roughly, so the end itself is taken in whole ticks.
  std::int64_t target = 0;
  if (wanted <= static_cast<double>(kMinTicks))
    target = kMinTicks;
  else if (wanted >= static_cast<double>(kMaxTicks))
    target = kMaxTicks;
  else
    target = base + offsetTicks_ + std::llround(seconds * kTicksPerSecond);
  target = std::clamp(target, kMinTicks, kMaxTicks);
  // ticks() adds this to the same base, so a real clock keeps running on from the shifted time.
  offsetTicks_ = target - base;
  return !std::isnan(seconds) && wanted >= static_cast<double>(kMinTicks) &&
         wanted <= static_cast<double>(kMaxTicks);
}

}  // namespace engine
