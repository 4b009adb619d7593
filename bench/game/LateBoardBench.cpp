// The board of a late game, the heaviest view a player sees: every rail and gate open, every
// station at rank 5 with all its residents, the twenty animals, the seabed scenery; the camera at
// its widest resting zoom.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"
#include "support/BenchGame.h"

namespace {

struct LateBoard : BenchGame {
  LateBoard(Screen screen, int width, int height) : BenchGame(screen, width, height) {
    enterBoard(&BenchGame::lateGame);
  }

  /// One frame whose update is left out of the timing; `drawn` times the frame drawn and shown,
  /// otherwise only its CPU part (the draw calls made and queued).
  void timedFrame(benchmark::State& state, bool drawn) {
    state.PauseTiming();
    world().update(1.0f / 60);
    state.ResumeTiming();
    using Clock = std::chrono::steady_clock;
    const double cpu0 = threadCpuMs();
    const auto t0 = Clock::now();
    render()->render();
    const auto t1 = Clock::now();
    if (drawn) {
      render()->present();
      const auto t2 = Clock::now();
      render()->finish();
      split_.add(t0, t1, t2, Clock::now());
      split_.mainCpu += threadCpuMs() - cpu0;
    }
    state.PauseTiming();
    if (!drawn) render()->present();
    world().endFrame();
    state.ResumeTiming();
  }

  /// The processor time this thread has used, in ms.
  static double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }

  /// Where a drawn frame's wall time goes, in ms a frame: queueing the draw calls (render), showing
  /// them (present: the driver draws, the frame goes to the display) and waiting for the driver;
  /// and the processor time of the frame's own thread alone (a driver that draws on threads of its
  /// own, as llvmpipe does, leaves that thread idle while they draw: the part that cannot spread).
  struct Split {
    double queue = 0, present = 0, finish = 0, mainCpu = 0;
    int frames = 0;
    template <class T>
    void add(T t0, T t1, T t2, T t3) {
      using Ms = std::chrono::duration<double, std::milli>;
      queue += Ms(t1 - t0).count();
      present += Ms(t2 - t1).count();
      finish += Ms(t3 - t2).count();
      ++frames;
    }
  } split_;

  /// Draws and shows a few frames untimed: the first frame a board draws makes every sprite's
  /// pixels from its source and every text's image, and transforms and sorts every renderer; that
  /// is the board's start-up (timed by the start-up benchmarks), not what a frame of it costs.
  void warmUp() {
    for (int i = 0; i < 3; ++i) {
      world().update(1.0f / 60);
      render()->render();
      render()->present();
      world().endFrame();
    }
  }

  /// With LATEBOARD_SHOTS=DIR set, the frame as it stands is drawn and written there as a PNG named
  /// after the benchmark, to compare the pictures of two builds.
  void shot(const std::string& name) {
    const char* dir = std::getenv("LATEBOARD_SHOTS");
    if (!dir || !render()) return;
    render()->render();
    render()->capture().savePng(std::string(dir) + "/" + name + ".png");
    render()->present();
  }

  void count(benchmark::State& state) {
    if (split_.frames > 0) {
      state.counters["queue_ms"] = split_.queue / split_.frames;
      state.counters["present_ms"] = split_.present / split_.frames;
      state.counters["finish_ms"] = split_.finish / split_.frames;
      state.counters["main_cpu_ms"] = split_.mainCpu / split_.frames;
    }
    const auto& stats = world().module<engine::WorldRenderer>().stats();
    state.counters["drawn"] = stats.renderersDrawn;
    state.counters["culled"] = stats.renderersCulled;
    state.counters["triangles"] = stats.triangles;
  }
};

// The CPU part at 640 x 1120, at the default pitch and from overhead.
void BM_LateBoardFrameCpu(benchmark::State& state) {
  LateBoard b(BenchGame::Screen::Offscreen, 640, 1120);
  b.widestView(static_cast<float>(state.range(0)));
  b.warmUp();
  for (auto _ : state)
    b.timedFrame(state, false);
  b.count(state);
}
BENCHMARK(BM_LateBoardFrameCpu)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// The canvases' share of that CPU part: the same frame with the 3-D view left out.
void BM_LateBoardCanvasesCpu(benchmark::State& state) {
  LateBoard b(BenchGame::Screen::Offscreen, 640, 1120);
  b.widestView(20);
  const engine::RenderSystem::WorldDrawer drawer = b.render()->worldDrawer();
  b.render()->setWorldDrawer({});
  b.warmUp();
  for (auto _ : state)
    b.timedFrame(state, false);
  b.render()->setWorldDrawer(drawer);
}
BENCHMARK(BM_LateBoardCanvasesCpu)->MinTime(0.05)->Unit(benchmark::kMillisecond);

// The whole frame drawn by the software renderer offscreen; arguments: screen width (640 x 1120 or
// 1080 x 2340) and render quality in percent.
void BM_LateBoardFrameSoftware(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  LateBoard b(BenchGame::Screen::Offscreen, width, width == 640 ? 1120 : 2340);
  b.render()->setWorldRenderScale(static_cast<float>(state.range(1)) / 100.0f);
  b.widestView(20);
  b.shot("software-" + std::to_string(width) + "-" + std::to_string(state.range(1)));
  for (auto _ : state)
    b.timedFrame(state, true);
  b.count(state);
}
BENCHMARK(BM_LateBoardFrameSoftware)
    ->ArgsProduct({{640, 1080}, {100, 80, 60}})
    ->Unit(benchmark::kMillisecond);

// The whole frame at 1080 x 2340 in a window with the accelerated renderer (OpenGL; under Xvfb it
// is Mesa's), without waiting for the display's refresh; arguments: render quality in percent.
void BM_LateBoardFrameAccelerated(benchmark::State& state) {
  LateBoard b(BenchGame::Screen::Window, 1080, 2340);
  if (!b.render() || !b.render()->accelerated()) {
    state.SkipWithError("no accelerated renderer (no display?)");
    return;
  }
  b.render()->setWorldRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  b.widestView(20);
  b.shot("accelerated-" + std::to_string(state.range(0)));
  for (auto _ : state)
    b.timedFrame(state, true);
  b.count(state);
}
// Timed by the wall clock; the CPU column is the whole process's, the driver's drawing threads
// (llvmpipe's) included.
BENCHMARK(BM_LateBoardFrameAccelerated)
    ->Arg(100)
    ->Arg(80)
    ->Arg(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
