// The seabed's scenery animators: one frame of 500 of them (pendulums, seaweed, floats, cogs,
// spinning props), the frame loop's own cost included.
#include <benchmark/benchmark.h>

#include "board/world/Furiko.h"
#include "board/world/Haguruma.h"
#include "board/world/Kaisou.h"
#include "board/world/Pukapuka.h"
#include "board/world/Rotate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

void BM_FiveHundredSceneryAnimators(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* g = world.createObject("prop" + std::to_string(i));
    switch (i % 5) {
      case 0: g->addComponent<Furiko>()->xyzFlg = 2; break;
      case 1: g->addComponent<Kaisou>(); break;
      case 2: g->addComponent<Pukapuka>(); break;
      case 3: g->addComponent<Haguruma>()->rotateSpeed = 1; break;
      default: g->addComponent<Rotate>(); break;
    }
  }
  world.frame(1.0f / 60);
  for (auto _ : state)
    world.frame(1.0f / 60);
}
BENCHMARK(BM_FiveHundredSceneryAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
