#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "board/hud/Tutorial.h"
#include "board/hud/TutorialPop.h"
#include "board/layout/BoardLayout.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiFactory.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// One tutorial step on the board past its opening, with the animal, station unlock, station list
// and customise chapters all waiting for their triggers.
void BM_TutorialStepEveryChapterWaiting(benchmark::State& state) {
  BenchGame b;
  b.enterBoard([](StatusManager& st) { st.tutorialFlg = StatusManager::TUTORIAL_OPENING_END; });
  Tutorial& t = *b.scene->tutorial;
  b.frame();
  for (auto _ : state)
    t.tutorialUpdate();
  state.SetLabel("target < 5 us");
}
BENCHMARK(BM_TutorialStepEveryChapterWaiting)->Unit(benchmark::kMicrosecond);

/// The tutorial popup alone on a 640 x 1120 offscreen screen, open with a text.
struct PopScreen {
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  bool opened = false;
  TutorialPop* pop = nullptr;
  PopScreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    opened = render.open("bench", 640, 1120, true);
    world.module<engine::AssetManager>();
    Pro::Instance();
    pop = BoardLayout::tutorialPop(engine::ui::canvas(world, "popLayer", 10));
    pop->open();
    pop->textVisible(1, true, false);
    for (int i = 0; i < 30; ++i)
      frame();
    updateMs = drawMs = 0;
  }
  double updateMs = 0, drawMs = 0;
  /// One frame: the step (tweens, text set) and the drawing and presenting, timed apart.
  void frame() {
    const auto t0 = Clock::now();
    world.frame(1.0f / 60);
    const auto t1 = Clock::now();
    render.render();
    render.present();
    const auto t2 = Clock::now();
    updateMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    drawMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  void report(benchmark::State& state) const {
    const auto n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = updateMs / n;
    state.counters["draw_ms"] = drawMs / n;
  }
};

// A frame of a text's fade (its alpha only changes), drawn and presented.
void BM_TutorialTextFadeFrame(benchmark::State& state) {
  PopScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 25 == 0) {
      state.PauseTiming();
      s.pop->textVisible(2, true, true);  // restarts the fade-out of the text shown
      state.ResumeTiming();
    }
    s.frame();
  }
  s.report(state);
  state.SetLabel("target < 0.2 ms");
}
BENCHMARK(BM_TutorialTextFadeFrame)->Unit(benchmark::kMillisecond);

// The frame that sets a new three-line Japanese text (cut), drawn and presented.
void BM_TutorialNewTextFrame(benchmark::State& state) {
  PopScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // Three-line texts, alternated so each frame lays out and draws one it did not just show.
    s.pop->textVisible(n++ % 2 ? 10 : 14, true, false);
    s.frame();
  }
  s.report(state);
  state.SetLabel("target < 2 ms");
}
BENCHMARK(BM_TutorialNewTextFrame)->Unit(benchmark::kMillisecond);

// The same screen with nothing changing: what any frame of it costs to draw and present.
void BM_TutorialPopStillFrame(benchmark::State& state) {
  PopScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.pop->penguinIconSequence->kill();
  s.pop->nextOKImageSequence->kill();
  for (auto _ : state)
    s.frame();
  s.report(state);
}
BENCHMARK(BM_TutorialPopStillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
