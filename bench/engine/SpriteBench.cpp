#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/SceneController.h"
#include "app/SceneTemplate.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace {

const char* const kAtlases[] = {"title", "ui_common", "ui_sprite_atlas_main_footer", "ui_sprite_atlas_high"};

// Rasterising every sprite of the title's and the board's atlases from their sources at the stage
// scale of a screen (args: width, height); texture memory is the pixels drawn, 4 bytes each.
void BM_RasteriseAtlases(benchmark::State& state) {
  const auto m = engine::UiSystem::fit(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  double bytes = 0, sprites = 0;
  for (auto _ : state) {
    engine::World world;
    auto& assets = world.module<engine::AssetManager>();
    assets.setPixelScale(m.scale);
    bytes = sprites = 0;
    for (const char* name : kAtlases) {
      engine::SpriteAtlas* atlas = assets.loadAtlas(name);
      for (const std::string& s : atlas->names()) {
        const engine::Sprite* sprite = atlas->find(s);
        const engine::Bitmap* pixels = sprite->pixels();
        bytes += 4.0 * pixels->width() * pixels->height();
        ++sprites;
      }
    }
  }
  state.counters["sprites"] = sprites;
  state.counters["texture_MB"] = bytes / (1024.0 * 1024.0);
  state.counters["stage_scale"] = m.scale;
}
BENCHMARK(BM_RasteriseAtlases)->Args({640, 1120})->Args({1080, 2340})->Args({1536, 2048})->Unit(benchmark::kMillisecond);

// Headless boot at a screen size (args: width, height), frame by frame, until the title's start
// has run: the title's sprites are drawn at that density on the way.
void BM_BootToTitleStartAtScreen(benchmark::State& state) {
  char pattern[] = "/tmp/dorvalin-bench-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  for (auto _ : state) {
    engine::World world;
    world.screen() = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    world.clock().setManual(engine::WallClock::realLocalTicks());
    world.module<engine::Platform>().setHeadless(true);
    world.module<engine::Platform>().setDataDir(dir);
    world.module<engine::Input>();
    world.module<engine::UiSystem>();
    world.module<engine::AssetManager>();
    RuntimeInitializeApplication(world);
    world.scenes().loadImmediately("PreTitleScene");
    for (int frames = 0; frames < 10000; ++frames) {
      SceneTemplate* s = SceneController::Instance()->currentScene();
      if (s && s->started()) break;
      world.frame(1.0f / 60);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BootToTitleStartAtScreen)->Args({640, 1120})->Args({1080, 2340})->Unit(benchmark::kMillisecond);

}  // namespace
