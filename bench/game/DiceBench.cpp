
#include <benchmark/benchmark.h>

#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/BenchGame.h"

namespace {

/// A headless game of a new player on the board, with three stations open (the three-dice shot
/// is offered).
struct DiceBoard : BenchGame {
  DiceBoard() {
    enterBoard([](StatusManager& st) {
      for (int n = 1; n <= 3; ++n)
        st.stationLevels[n] = 1;
    });
  }
  /// A fresh three-dice shot from the controls, run until the third die has left the cannon.
  void fireThree() {
    scene->removeDices();
    scene->stopDice();
    scene->diceEventStart();
    scene->rewardVideo->set(RewardKind::rewardDice3Hassha);
    scene->rewardVideo->closed(RewardKind::rewardDice3Hassha);
    runUntil([this] { return scene->dices.size() == 3 && scene->diceEvent == 4; });
  }
};

// While the dice fly (re-fired every 1.2 s of play, outside the timing), the board's frame up to
// rendering: fixed steps with physics, every per-frame step and machine, routines, tweens.
void BM_BoardFrameThreeDiceInFlight(benchmark::State& state) {
  DiceBoard b;
  b.fireThree();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 72 == 0) {
      state.PauseTiming();
      b.fireThree();
      state.ResumeTiming();
    }
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
}
BENCHMARK(BM_BoardFrameThreeDiceInFlight)->Unit(benchmark::kMicrosecond);

// The same board with no throw under way, for comparison.
void BM_BoardFrameIdle(benchmark::State& state) {
  DiceBoard b;
  for (auto _ : state) {
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
}
BENCHMARK(BM_BoardFrameIdle)->Unit(benchmark::kMicrosecond);

// One physics step of 0.02 s with three dice in flight over the whole board's static colliders.
void BM_PhysicsStepThreeDiceInFlight(benchmark::State& state) {
  DiceBoard b;
  b.fireThree();
  engine::PhysicsWorld& physics = b.world().module<engine::PhysicsWorld>();
  const float dt = b.world().time().fixedDeltaTime;
  int step = 0;
  for (auto _ : state) {
    if (++step % 60 == 0) {
      state.PauseTiming();
      b.fireThree();
      state.ResumeTiming();
    }
    physics.fixedStep(b.world(), dt);
  }
}
BENCHMARK(BM_PhysicsStepThreeDiceInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
