/*
 * Times a world frame that mixes three loads: component updates, running tweens and sleeping
 * routines. One frame is run before timing starts, which keeps first-frame costs out of the
 * result.
 */
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

class Spinner : public engine::Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float angle = 0;

 protected:
  void onUpdate() override { angle += world().time().deltaTime * 45; }
};

class Waiter : public engine::Component {
  ENGINE_COMPONENT(Waiter)
 protected:
  void onStart() override { startRoutine(loop()); }

 private:
  engine::Routine loop() {
    for (;;)
      co_await engine::WaitSeconds{0.1};
  }
};

// One frame with 10 000 objects with a per-frame step, 10 000 running tweens, 1 000 waiting routines.
void BM_FrameLoop(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) {
    engine::GameObject* g = world.createObject("o");
    g->addComponent<Spinner>();
    // The huge duration keeps the tweens from finishing during the run.
    engine::tweens::moveLocalY(g->transform(), 10, 1e6f);
    if (i < 1000) g->addComponent<Waiter>();
  }
  world.frame(1.0f / 60);
  for (auto _ : state)
    world.frame(1.0f / 60);
  // Inverting the rate gives time per object: a 1 ms frame shows as 100 ns, tweens and routines
  // included.
  state.counters["ns_per_object"] =
      benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMillisecond);

}  // namespace
