#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

/// A 640 x 1120 headless screen with a canvas of 200 labels of a few Japanese characters each.
struct LabelScreen {
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  bool opened = false;
  engine::GameObject* panel = nullptr;
  explicit LabelScreen(int labels = 200) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    opened = render.open("bench", 640, 1120, true);
    engine::GameObject* canvas = engine::ui::canvas(world, "ui", 0);
    panel = engine::ui::node(canvas, "panel", {0, 0}, {640, 1120});
    for (int i = 0; i < labels; ++i) {
      const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
      const float y = 520.0f - 26.0f * static_cast<float>(i / 5);
      engine::ui::text(panel, "label", "駅 " + std::to_string(i) + " レベル", 20, engine::Color(1, 1, 1),
                       {x, y}, {118, 24});
    }
  }
  void frame() {
    world.frame(1.0f / 60);
    render.render();
    render.present();
  }
};

// 200 labels that do not change, drawn and presented (rows_drawn: screen rows drawn a frame; the
// rows of the last frame that hold are kept).
void BM_TwoHundredStaticLabels(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  const auto rows = s.render.textStats().rowsDrawn;
  for (auto _ : state)
    s.frame();
  state.counters["fonts_opened"] = static_cast<double>(s.render.textStats().fontsOpened);
  state.counters["direct"] = s.render.directTextBlending() ? 1 : 0;
  state.counters["rows_drawn"] = benchmark::Counter(
      static_cast<double>(s.render.textStats().rowsDrawn - rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwoHundredStaticLabels)->Unit(benchmark::kMillisecond);

// The same 200 labels drawn whole every frame: the clear colour changes each frame, so nothing of
// the last frame's screen can be kept.
void BM_TwoHundredLabelsRedrawn(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  const auto rows = s.render.textStats().rowsDrawn;
  int n = 0;
  for (auto _ : state) {
    s.render.setClearColor(++n % 2 ? engine::Color(0.05f, 0.22f, 0.32f) : engine::Color(0.06f, 0.22f, 0.32f));
    s.frame();
  }
  state.counters["rows_drawn"] = benchmark::Counter(
      static_cast<double>(s.render.textStats().rowsDrawn - rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwoHundredLabelsRedrawn)->Unit(benchmark::kMillisecond);

// One of the 200 labels counting up every frame (its image made again each time), the others held.
void BM_TwoHundredLabelsOneCounting(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  auto* counter = s.panel->child(100)->getComponent<engine::Text>();
  const auto rows = s.render.textStats().rowsDrawn;
  int n = 0;
  for (auto _ : state) {
    counter->setText("駅 " + std::to_string(++n % 1000) + " レベル");
    s.frame();
  }
  state.counters["rows_drawn"] = benchmark::Counter(
      static_cast<double>(s.render.textStats().rowsDrawn - rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwoHundredLabelsOneCounting)->Unit(benchmark::kMillisecond);

// The same screen without its labels: what a frame costs before any text.
void BM_NoLabels(benchmark::State& state) {
  LabelScreen s(0);
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  for (auto _ : state)
    s.frame();
}
BENCHMARK(BM_NoLabels)->Unit(benchmark::kMillisecond);

// The 25 frames of a popup's scale-in (0 -> 1.2 in 0.2 s, then -> 1 in 0.2 s) of a panel of 200
// labels, drawn and presented; fonts_opened counts the fonts the scale-ins opened.
void BM_PopupScaleIn(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  const auto before = s.render.textStats().fontsOpened;
  for (auto _ : state) {
    for (int f = 0; f <= 24; ++f) {
      const float t = static_cast<float>(f) / 12.0f;
      s.panel->transform().setLocalScale(t <= 1 ? 1.2f * t : 1.2f - 0.2f * (t - 1));
      s.frame();
    }
  }
  state.counters["fonts_opened"] = static_cast<double>(s.render.textStats().fontsOpened - before);
}
BENCHMARK(BM_PopupScaleIn)->Unit(benchmark::kMillisecond);

}  // namespace
