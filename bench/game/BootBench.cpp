/*
 * Times a whole start-up: each iteration builds a new world, sets it headless, loads PreTitleScene
 * and steps frames until the controller's current scene reports itself started. The world's
 * destruction falls inside the timing too, and the counters show the last iteration's frames.
 */
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/SceneController.h"
#include "app/SceneTemplate.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace {

// Headless boot, frame by frame at 60 per second, until the title scene's start has run.
void BM_BootToTitleStart(benchmark::State& state) {
  char pattern[] = "/tmp/dorvalin-bench-XXXXXX";
  // One directory serves every iteration, so whatever a boot saves there is still present for the
  // next.
  const std::string dir = mkdtemp(pattern);
  int frames = 0;
  for (auto _ : state) {
    engine::World world;
    world.clock().setManual(engine::WallClock::realLocalTicks());
    world.module<engine::Platform>().setHeadless(true);
    world.module<engine::Platform>().setDataDir(dir);
    world.module<engine::Input>();
    world.module<engine::UiSystem>();
    world.module<engine::AssetManager>();
    RuntimeInitializeApplication(world);
    world.scenes().loadImmediately("PreTitleScene");
    frames = 0;
    // The cap ends a boot that never gets there: 10000 frames are about 167 simulated seconds.
    while (frames < 10000) {
      SceneTemplate* s = SceneController::Instance()->currentScene();
      if (s && s->started()) break;
      world.frame(1.0f / 60);
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["simulated_ms"] = frames * 1000.0 / 60;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToTitleStart)->Unit(benchmark::kMillisecond);

}  // namespace
