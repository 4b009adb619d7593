// Leaving the board of a late game for the depot: the board's objects torn down, the depot built.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "depot/SyaryoukichiScene.h"
#include "support/BenchGame.h"

namespace {

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

std::unique_ptr<BenchGame> lateBoard() {
  auto b = std::make_unique<BenchGame>();
  b->enterBoard(&BenchGame::lateGame);
  return b;
}

// From the depot button's frame to the depot's first finished frame: the slowest frame and the
// whole, in the main thread's processor time; objects counts the board's objects left behind.
// DORVALIN_BENCH_FRAMES=1 prints each frame's time.
void BM_LeaveLateBoardForDepot(benchmark::State& state) {
  double slowest = 0, whole = 0, objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<BenchGame> b = lateBoard();
    int count = 0;
    b->world().forEachObject([&](engine::GameObject&) { return ++count > 0; }, true);
    objects = count;
    state.ResumeTiming();
    SceneController* c = SceneController::Instance();
    c->toScene("SyaryoukichiScene");
    for (int i = 0; i < 2000; ++i) {
      const auto* depot = dynamic_cast<SyaryoukichiScene*>(c->currentScene());
      if (depot && depot->firstUpdateCompleteFlg && !c->isSceneChanging) break;
      const double t0 = threadMs();
      b->world().frame(1.0f / 60);
      const double ms = threadMs() - t0;
      slowest = std::max(slowest, ms);
      whole += ms;
      if (std::getenv("DORVALIN_BENCH_FRAMES")) std::fprintf(stderr, "frame %d %.2f ms\n", i, ms);
    }
    state.PauseTiming();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["cpu_ms"] = whole / static_cast<double>(state.iterations());
  state.counters["objects"] = objects;
}
BENCHMARK(BM_LeaveLateBoardForDepot)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
