
#include <benchmark/benchmark.h>

#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"
#include "support/BenchGame.h"

namespace {

/// A headless game at 640 x 1120 on the board, every rail shown and opened (the whole network).
struct BoardWorld : BenchGame {
  BoardWorld() : BenchGame(Screen::Offscreen) {
    enterBoard([](StatusManager& st) {
      // A game past its tutorial: nothing moves the camera off the view a benchmark sets.
      st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
      st.ojamaKaihouLevel = 6;
      for (int32_t& f : st.railKaihouFlg)
        f = 1;
    });
  }
};

void BM_BoardFrameUpdate(benchmark::State& state) {
  BoardWorld b;
  b.widestView(20);
  for (auto _ : state) {
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
  state.counters["rails"] = static_cast<double>(b.scene->rails.size() - 1);
}
BENCHMARK(BM_BoardFrameUpdate)->Unit(benchmark::kMillisecond);

// The render alone, drawn and presented, at the widest zoom, seen at the default pitch and from overhead.
void BM_BoardFrameRender(benchmark::State& state) {
  BoardWorld b;
  b.widestView(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.world().update(1.0f / 60);
    state.ResumeTiming();
    b.render()->render();
    b.render()->present();  // SDL queues the draw calls until the present
    state.PauseTiming();
    b.world().endFrame();
    state.ResumeTiming();
  }
  const auto& stats = b.world().module<engine::WorldRenderer>().stats();
  state.counters["drawn"] = stats.renderersDrawn;
  state.counters["culled"] = stats.renderersCulled;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BM_BoardFrameRender)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// The CPU part of the same frame: the draw calls made and queued, not yet drawn.
void BM_BoardFrameCpu(benchmark::State& state) {
  BoardWorld b;
  b.widestView(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.world().update(1.0f / 60);
    state.ResumeTiming();
    b.render()->render();
    state.PauseTiming();
    b.render()->present();
    b.world().endFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardFrameCpu)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// From the player state's load to the board built: lists, pickups, stations, every rail piece with
// its marker, the navigation bake, the train and the camera (the frame of the start-up's build).
void BM_BoardStartUp(benchmark::State& state) {
  double ms = 0;
  for (auto _ : state) {
    BoardWorld b;
    ms = b.buildMs;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["build_ms"] = ms;
}
BENCHMARK(BM_BoardStartUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
