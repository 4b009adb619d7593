#pragma once

#include <cstdint>

namespace engine {

/// Frame time of one world. Seconds; "scaled" values follow timeScale.
struct Time {
  float deltaTime = 0;          ///< scaled duration of the current frame
  float unscaledDeltaTime = 0;  ///< real duration of the current frame
  double time = 0;              ///< scaled seconds since the world started
  double unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  ///< the physics step
  double fixedTime = 0;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;  ///< -1: the platform's default
};

/// The local wall clock (local time zone, not UTC), in 100-ns ticks counted from midnight of
/// 1 January of year 1. Real by default; manual in headless runs and tests, where it advances with
/// the frames. Either way it can be moved (offset) to simulate time passing while paused.
class WallClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  /// Ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  /// The range the clock keeps to: 0001-01-01 00:00 to the last tick of 9999-12-31, which the
  /// game's time stamps (milliseconds of these ticks) and dates hold without overflow.
  static constexpr std::int64_t kMinTicks = 0;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  /// The longest shift that can stay within the range, in seconds.
  static constexpr double kMaxShiftSeconds = static_cast<double>(kMaxTicks) / kTicksPerSecond;

  /// Ticks of the current local time.
  std::int64_t ticks() const;
  /// Whole milliseconds (ticks / 10000).
  std::int64_t msec() const { return ticks() / 10'000; }

  /// Switches to a manual clock starting at the given ticks.
  void setManual(std::int64_t startTicks);
  bool manual() const { return manual_; }
  /// Advances a manual clock (the frame loop calls it); no effect on a real clock.
  void advance(double seconds);
  /// Moves the clock by seconds (either mode); negative moves it back. A shift that would leave
  /// the clock's range stops at its end and returns false.
  bool shift(double seconds);

  /// The machine's local time now, in ticks.
  static std::int64_t realLocalTicks();
  /// Ticks of a local calendar date and time.
  static std::int64_t ticksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

 private:
  bool manual_ = false;
  std::int64_t manualTicks_ = 0;
  double manualFraction_ = 0;  // sub-tick remainder of advance()
  std::int64_t offsetTicks_ = 0;
};

}  // namespace engine
