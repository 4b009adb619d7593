#include <chrono>

#include <benchmark/benchmark.h>

#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A headless game on the board of a late game: every rail opened, every gate open, every station
/// built, so the map draws the whole network and the header's tips look at everything.
struct HudWorld : BenchGame {
  HudWorld() {
    enterBoard([](StatusManager& st) {
      st.ojamaKaihouLevel = 6;
      for (int32_t& f : st.railKaihouFlg)
        f = 1;
      for (std::size_t s = 1; s < st.stationLevels.size(); ++s)
        st.stationLevels[s] = 100;
    });
  }
  /// Closes the map and runs until it is hidden and torn down.
  void closeMap() {
    scene->mapUI->close();
    runUntil([this] { return !scene->mapUI->gameObject().activeSelf(); });
  }
};

// The frame in which the map opens: the sort of every rail piece by distance from the camera
// marker, the first 120 cells drawn, and the rest of that frame's update.
void BM_MapOpenFrame(benchmark::State& state) {
  HudWorld b;
  MapUI& map = *b.scene->mapUI;
  double openMs = 0, frameMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    map.open();
    const auto t1 = Clock::now();
    b.frame();
    const auto t2 = Clock::now();
    openMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    state.PauseTiming();
    b.closeMap();
    state.ResumeTiming();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = openMs / n;
  state.counters["frame_ms"] = frameMs / n;
  state.counters["pieces"] = static_cast<double>(b.scene->rails.size() - 1);
}
BENCHMARK(BM_MapOpenFrame)->Unit(benchmark::kMillisecond);

// A later frame while the map fills: 60 more cells and the rest of the frame's update.
void BM_MapDrawFrame(benchmark::State& state) {
  HudWorld b;
  MapUI& map = *b.scene->mapUI;
  for (auto _ : state) {
    state.PauseTiming();
    if (map.addList.size() < static_cast<std::size_t>(GameScene::ADD_RAIL_NUM)) {
      b.closeMap();
      map.open();
      b.frame();
    }
    state.ResumeTiming();
    b.frame();
  }
}
BENCHMARK(BM_MapDrawFrame)->Unit(benchmark::kMillisecond);

// One refresh of the header: the money texts and the tip ticker's rules.
void BM_HeaderUpdate(benchmark::State& state) {
  HudWorld b;
  Header& header = *b.scene->header;
  for (auto _ : state)
    header.headerUpdate();
}
BENCHMARK(BM_HeaderUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
