#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

/// A 640 x 1120 screen with a canvas of 200 labels of a few Japanese characters each: headless (the
/// software renderer) or in a window with the accelerated renderer (OpenGL; under Xvfb, Mesa's).
/// With a backdrop the labels lie over an opaque image filling the screen, as a list screen's do.
struct LabelScreen {
  enum class Screen { Offscreen, Window };
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  bool opened = false;
  engine::GameObject* panel = nullptr;
  explicit LabelScreen(int labels = 200, bool backdrop = false, Screen screen = Screen::Offscreen) {
    if (screen == Screen::Offscreen) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      opened = render.open("bench", 640, 1120, true);
    } else if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
      setenv("SDL_RENDER_VSYNC", "0", 1);
      opened = render.open("bench", 640, 1120, false) && render.accelerated();
    }
    engine::GameObject* canvas = engine::ui::canvas(world, "ui", 0);
    if (backdrop) engine::ui::image(canvas, "backdrop", engine::Color(0.1f, 0.3f, 0.45f), {0, 0}, {640, 1120});
    panel = engine::ui::node(canvas, "panel", {0, 0}, {640, 1120});
    for (int i = 0; i < labels; ++i) {
      const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
      const float y = 520.0f - 26.0f * static_cast<float>(i / 5);
      engine::ui::text(panel, "label", "駅 " + std::to_string(i) + " レベル", 20, engine::Color(1, 1, 1),
                       {x, y}, {118, 24});
    }
  }
  /// A frame drawn and shown; in a window, also waited for until the driver has drawn it.
  void frame() {
    world.frame(1.0f / 60);
    const auto t0 = std::chrono::steady_clock::now();
    render.render();
    queueing += std::chrono::steady_clock::now() - t0;
    render.present();
    render.finish();
  }
  std::chrono::steady_clock::duration queueing{};  // in render(): the frame's draws queued
  /// The share of the timed frames drawn over the kept picture of their still items (software).
  void keptShare(benchmark::State& state, std::uint64_t before) const {
    state.counters["kept"] = benchmark::Counter(static_cast<double>(render.textStats().picturesKept - before),
                                                benchmark::Counter::kAvgIterations);
  }

};

// 200 labels that do not change, drawn and presented.
void BM_TwoHundredStaticLabels(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  const auto kept = s.render.textStats().picturesKept;
  for (auto _ : state)
    s.frame();
  state.counters["fonts_opened"] = static_cast<double>(s.render.textStats().fontsOpened);
  state.counters["direct"] = s.render.directTextBlending() ? 1 : 0;
  s.keptShare(state, kept);
}
BENCHMARK(BM_TwoHundredStaticLabels)->Unit(benchmark::kMillisecond);

// One of the 200 labels counting up every frame (its image made again each time), the others held.
void BM_TwoHundredLabelsOneCounting(benchmark::State& state) {
  LabelScreen s;
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  auto* counter = s.panel->child(100)->getComponent<engine::Text>();
  int n = 0;
  const auto kept = s.render.textStats().picturesKept;
  for (auto _ : state) {
    counter->setText("駅 " + std::to_string(++n % 1000) + " レベル");
    s.frame();
  }
  s.keptShare(state, kept);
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

// The 200 labels over an opaque image filling the screen, as the game's list screens draw them
// (the image first, the labels after it), and the same screen without them.
void BM_TwoHundredLabelsOverBackdrop(benchmark::State& state) {
  LabelScreen s(static_cast<int>(state.range(0)), true);
  if (!s.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  s.frame();
  const auto kept = s.render.textStats().picturesKept;
  for (auto _ : state)
    s.frame();
  state.counters["direct"] = s.render.directTextBlending() ? 1 : 0;
  s.keptShare(state, kept);
}
BENCHMARK(BM_TwoHundredLabelsOverBackdrop)->Arg(200)->Arg(0)->Unit(benchmark::kMillisecond);

// The 200 static labels (argument 200; 0: none) in a window with the accelerated renderer, each
// frame drawn by the driver before the next: the labels are textures drawn by the GPU there.
void BM_TwoHundredLabelsAccelerated(benchmark::State& state) {
  LabelScreen s(static_cast<int>(state.range(0)), state.range(1) != 0, LabelScreen::Screen::Window);
  if (!s.opened) {
    state.SkipWithError("no accelerated renderer (no display?)");
    return;
  }
  s.frame();
  s.queueing = {};
  for (auto _ : state)
    s.frame();
  // What the frame's queueing took, in ms a frame: the part of the CPU that is the game's own.
  state.counters["queue_ms"] = benchmark::Counter(
      std::chrono::duration<double, std::milli>(s.queueing).count(), benchmark::Counter::kAvgIterations);
}
// Timed by the wall clock; the CPU column is the whole process's, the driver's threads included.
BENCHMARK(BM_TwoHundredLabelsAccelerated)
    ->ArgsProduct({{200, 0}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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
