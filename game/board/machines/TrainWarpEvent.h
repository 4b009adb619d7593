#pragma once

#include <cstdint>
#include <optional>

/// Where warps set the train down: a grid cell and, for the airship, a heading (1 Top, 2 Right,
/// 3 Bottom, 4 Left).
struct TrainWarpLanding {
  int32_t x = 0;
  int32_t y = 0;
  int32_t houkou = 0;

  /// Station n's own cell and heading, for n 1 to 20; none for other numbers.
  static std::optional<TrainWarpLanding> station(int32_t stationNo);
  /// The fixed landing of warp square m, 1 to 8 (heading 0: the train keeps its own); none else.
  static std::optional<TrainWarpLanding> warpMas(int32_t warpEventMasNo);
};
