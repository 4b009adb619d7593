/*
 * Times two audio costs in a headless world: a frame that takes new effect requests while others
 * are playing, and the registration of a bundle's clips. The world, the bundles and the warm-up
 * frames come before each timed loop, so the figures leave them out.
 */
#include <benchmark/benchmark.h>

#include "app/SoundManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

// One frame of the sound manager with every effect channel busy and fresh requests each frame.
void BM_SoundManagerFrame(benchmark::State& state) {
  engine::World world;
  world.module<engine::Platform>().setHeadless(true);
  SoundManager* sound = SoundManager::Instance();
  sound->loadBGM("bgmresources_gamescene");
  sound->loadSE("seresources_gamescene");
  // Loading is waited for by running frames, so the requests below start with the effect bundle
  // loaded.
  while (!sound->isLoaded("seresources_gamescene"))
    world.frame(1.0f / 60);
  sound->playBGM("BGM_珊瑚礁");
  const char* names[] = {"ボタン決定音_プニッ", "水_バブルブクブク", "セレモニー_拍手", "花火4", "工事中4"};
  for (int i = 0; i < 30; ++i) {
    sound->playSE(names[i % 5], 99999);
    world.frame(1.0f / 60);
  }
  int i = 0;
  for (auto _ : state) {
    // Two requests an iteration step through five names, so the pairs shift: 0 and 1, then 2 and
    // 3, then 4 and 0.
    sound->playSE(names[i++ % 5]);
    sound->playSE(names[i++ % 5]);
    world.frame(1.0f / 60);
    // Emptied on each pass so the recorded events don't pile up with the iteration count; the
    // clearing is timed too.
    world.module<engine::AudioSystem>().recorder()->clearEvents();
  }
}
BENCHMARK(BM_SoundManagerFrame);

// Registering a scene's effect bundle (the null device reads the headers).
void BM_LoadGameSceneEffects(benchmark::State& state) {
  engine::World world;
  world.module<engine::Platform>().setHeadless(true);
  auto& audio = world.module<engine::AudioSystem>();
  engine::AssetBundle* bundle = world.module<engine::AssetManager>().loadBundle("seresources_gamescene");
  for (auto _ : state)
    benchmark::DoNotOptimize(audio.loadClips(*bundle));
}
BENCHMARK(BM_LoadGameSceneEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
