#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The world's random source; seeded, so runs are repeatable for a given seed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 20241221) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  /// Integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
  }
  /// Float in [min, max] (both ends possible).
  float range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * static_cast<float>(gen_() % 16777217u) / 16777216.0f;
  }
  /// Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
