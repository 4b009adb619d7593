/*
 * Measures what a frame costs when one finger position reaches many click listeners. A shared
 * fixture builds the world and its controls outside the timing, then one benchmark times frames
 * under a finger already down and the other times press and release pairs.
 */
#include <benchmark/benchmark.h>

#include "app/MyClickManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

// 200 bubbling controls stacked under the finger, each listening to every event type. A frame with
// the finger held runs one hit test and 200 MOUSE_MOVE deliveries; a tap frame pair runs
// MOUSE_DOWN, then CLICK and MOUSE_UP on all of them.
struct StackedControls {
  engine::World world;
  int delivered = 0;

  StackedControls() {
    world.screen() = {1080, 2340};
    world.module<engine::Input>();
    world.module<engine::UiSystem>();
    engine::GameObject* canvas = engine::ui::canvas(world, "UILayer", 0);
    MyClickManager* cm = MyClickManager::Instance();
    // All are centred on one point and shrink from 400 to 201 units, so a touch at the screen's
    // centre, pixel (540, 1170), is inside every one.
    for (int i = 0; i < 200; ++i) {
      engine::GameObject* control =
          &engine::ui::image(canvas, "control", engine::Color(), {0, 0}, {400.0f - i, 400.0f - i})
               ->gameObject();
      // The handlers capture this, so the fixture must stay at its address while they are
      // registered.
      for (auto type : {MouseEventType::MOUSE_DOWN, MouseEventType::MOUSE_UP, MouseEventType::MOUSE_MOVE,
                        MouseEventType::MOUSE_OUT, MouseEventType::CLICK})
        cm->addEventListener(type, control, [this](const MouseEvent&) { ++delivered; });
      cm->setIsBubbleEvent(control, true);
    }
    world.frame(1.0f / 60);
  }
  engine::Input& input() { return world.module<engine::Input>(); }
};

void BM_ClickDispatchHeld(benchmark::State& state) {
  StackedControls s;
  s.input().pointerDown(0, {540, 1170});
  s.world.frame(1.0f / 60);
  // The press and its frame are over, so the count covers the timed frames alone.
  s.delivered = 0;
  for (auto _ : state)
    s.world.frame(1.0f / 60);
  state.counters["deliveries_per_frame"] =
      benchmark::Counter(s.delivered, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickDispatchHeld)->Unit(benchmark::kNanosecond);

void BM_ClickDispatchTap(benchmark::State& state) {
  StackedControls s;
  for (auto _ : state) {
    s.input().pointerDown(0, {540, 1170});
    s.world.frame(1.0f / 60);
    s.input().pointerUp(0, {540, 1170});
    s.world.frame(1.0f / 60);
  }
  // An iteration is two frames, and the inverted rate gives seconds for one: 1000 iterations in
  // 0.01 s make 0.01 / 2000, or 5 microseconds.
  state.counters["ns_per_frame"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClickDispatchTap)->Unit(benchmark::kNanosecond);

}  // namespace
