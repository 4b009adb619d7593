#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/Pro.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"

namespace {

// Creating the master data: every table read and checked, 60 501 cells, the rail numbering.
void BM_ProCreation(benchmark::State& state) {
  for (auto _ : state) {
    engine::World world;
    world.module<engine::AssetManager>();
    benchmark::DoNotOptimize(Pro::Instance());
  }
}
BENCHMARK(BM_ProCreation)->Unit(benchmark::kMillisecond);

// Every rail square of the packaged board as a target, from a few train positions.
struct Targets {
  std::vector<PlaceXY> cells;
  std::vector<RailPos> trains;
};

Targets targets(const Pro& pro) {
  Targets t;
  for (int y = 0; y <= Pro::MAP_Y; ++y)
    for (int x = 0; x <= Pro::MAP_X; ++x)
      if (pro.mapDatas[y][x].railType() == 1) t.cells.push_back({x, y});
  // Stations of several areas, with the heading the game lands the train with there.
  t.trains = {{7, 95, TrainHoukou::Bottom},
              {46, 106, TrainHoukou::Right},
              {160, 122, TrainHoukou::Left},
              {218, 55, TrainHoukou::Right},
              {281, 78, TrainHoukou::Left}};
  return t;
}

// The search used by the game: time per target cell, and the slowest cell (its quickest call).
void BM_GetMasCount(benchmark::State& state) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  const Targets t = targets(*pro);
  double total = 0;
  std::size_t calls = 0;
  // Each call's quickest time over the iterations: a call the machine paused is not the slowest.
  std::vector<double> quickest(t.trains.size() * t.cells.size(), 1e300);
  pro->getMasCount(0, 0, 7, 95, TrainHoukou::Bottom);  // the first search sizes its scratch
  for (auto _ : state) {
    std::size_t k = 0;
    for (const RailPos& train : t.trains)
      for (const PlaceXY& c : t.cells) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(pro->getMasCount(c.x, c.y, train.x, train.y, train.houkou));
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        quickest[k] = std::min(quickest[k], us);
        ++k;
        total += us;
        ++calls;
      }
  }
  const double worst = *std::max_element(quickest.begin(), quickest.end());
  state.counters["cells"] = static_cast<double>(t.cells.size() * t.trains.size());
  state.counters["worst_us"] = worst;
  state.counters["mean_us"] = total / static_cast<double>(calls);
}
BENCHMARK(BM_GetMasCount)->Unit(benchmark::kMillisecond);

// The count by walking the junction combinations, for one unreachable cell (its worst case: every
// walk to the largest budget, then its routes) and one nearby cell.
void BM_GetMasCountByWalk(benchmark::State& state) {
  engine::World world;
  world.module<engine::AssetManager>();
  Pro* pro = Pro::Instance();
  const PlaceXY target = state.range(0) == 0 ? PlaceXY{279, 17} : PlaceXY{46, 106};
  for (auto _ : state)
    benchmark::DoNotOptimize(pro->getMasCountByWalk(target.x, target.y, 7, 95, TrainHoukou::Bottom));
}
BENCHMARK(BM_GetMasCountByWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
