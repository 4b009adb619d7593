#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/scene/GameScene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderSystem.h"
#include "support/BenchGame.h"

namespace {

GameScene* boardScene() {
  return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene());
}

// From the title's start tap to the board's first frame, every frame updated, drawn and presented
// as the player sees it (the loading overlay over the half-loaded scenes): the longest frame, how
// many went over 50 ms, and how many frames the way took, each the worst of the runs.
// Arguments: the screen's size, whether the scene and the start-up spread over frames (0: each
// built in one, for comparison), and whether it is drawn offscreen in software (0) or in a window
// with the accelerated renderer (1, waiting for the drawing to finish; skipped without a display).
// DORVALIN_BENCH_FRAMES=1 prints each frame's parts and the bakes building on worker threads
// before and after its update.
void BM_TitleToBoardFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double longest = 0, over = 0, frames = 0;
  // Frame times of one run; kept across runs (GCC 12 misreads a vector made in the loop as used
  // after its release).
  std::vector<double> ms;
  for (auto _ : state) {
    const bool window = state.range(3) != 0;
    BenchGame b(window ? BenchGame::Screen::Window : BenchGame::Screen::Offscreen,
                static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!b.render() || (window && !b.render()->accelerated())) {
      state.SkipWithError("no renderer for this screen (no display?)");
      return;
    }
    engine::World& world = b.world();
    // 0: the scene and the board's start-up each built in one frame, for comparison.
    world.scenes().setSpreadSteps(state.range(2) != 0);
    // The title has been on the screen a while before the tap.
    for (int i = 0; i < 3; ++i) {
      world.update(1.0f / 60);
      b.render()->render();
      b.render()->present();
      world.endFrame();
    }
    const auto start = Clock::now();
    SceneController::Instance()->toScene("GameScene");
    ms.clear();
    for (int i = 0; i < 2000; ++i) {
      const auto t0 = Clock::now();
      const engine::Navigation* nav = world.findModule<engine::Navigation>();
      const int bakesBefore = nav ? nav->bakesOnWorkers() : 0;
      world.update(1.0f / 60);
      const auto t1 = Clock::now();
      b.render()->render();
      b.render()->present();
      b.render()->finish();
      const auto t2 = Clock::now();
      world.endFrame();
      const auto t3 = Clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(t3 - t0).count());
      if (std::getenv("DORVALIN_BENCH_FRAMES"))
        std::fprintf(stderr, "frame %d at %.6f %.1f ms: update %.1f draw %.1f end %.1f bakes %d %d\n", i,
                     std::chrono::duration<double>(t0.time_since_epoch()).count(), ms.back(),
                     std::chrono::duration<double, std::milli>(t1 - t0).count(),
                     std::chrono::duration<double, std::milli>(t2 - t1).count(),
                     std::chrono::duration<double, std::milli>(t3 - t2).count(), bakesBefore,
                     nav ? nav->bakesOnWorkers() : 0);
      GameScene* scene = boardScene();
      if (scene && scene->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading()) break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    longest = std::max(longest, *std::max_element(ms.begin(), ms.end()));
    over = std::max(
        over, static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 50; })));
    frames = std::max(frames, static_cast<double>(ms.size()));
  }
  state.counters["longest_ms"] = longest;
  state.counters["over_50ms"] = over;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_TitleToBoardFrames)
    ->Args({640, 1120, 1, 0})
    ->Args({640, 1120, 0, 0})
    ->Args({1080, 2340, 1, 0})
    ->Args({1080, 2340, 0, 0})
    ->Args({640, 1120, 1, 1})
    ->Args({640, 1120, 0, 1})
    ->Args({1080, 2340, 1, 1})
    ->Args({1080, 2340, 0, 1})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
