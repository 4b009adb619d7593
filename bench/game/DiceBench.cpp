#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/GameScene.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace {

GameScene* board() {
  return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene());
}

/// A headless game of a new player on the board, with three stations open (the three-dice shot
/// is offered) and the dice controls up.
struct DiceBoard {
  std::string dir;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  GameScene* scene = nullptr;

  DiceBoard() {
    char pattern[] = "/tmp/dorvalin-bench-XXXXXX";
    dir = mkdtemp(pattern);
    engine::World& w = *world;
    w.clock().setManual(engine::WallClock::realLocalTicks());
    w.module<engine::Platform>().setHeadless(true);
    w.module<engine::Platform>().setDataDir(dir);
    w.module<engine::Input>();
    w.module<engine::UiSystem>();
    w.module<engine::AssetManager>();
    RuntimeInitializeApplication(w);
    w.scenes().loadImmediately("PreTitleScene");
    SceneController* c = SceneController::Instance();
    runUntil([c] {
      return c->currentScene() && c->currentScene()->started() && c->checkStartUp >= 1 &&
             !c->isSceneChanging && !FadeManager::Instance()->isFading() &&
             StatusManager::Instance()->dataLoadCompleteFlg;
    });
    for (int n = 1; n <= 3; ++n)
      StatusManager::Instance()->stationLevels[n] = 1;
    c->toScene("GameScene");
    runUntil(
        [] { return board() && board()->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading(); });
    scene = board();
  }
  ~DiceBoard() {
    world.reset();
    std::filesystem::remove_all(dir);
  }
  template <class F>
  void runUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i)
      world->frame(1.0f / 60);
  }
  /// A fresh three-dice shot from the controls, run until the third die has left the cannon.
  void fireThree() {
    scene->removeDices();
    scene->stopDice();
    scene->diceEventStart();
    scene->setRewardDice3Hassha();
    scene->rewardDice3HasshaClosed();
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
    b.world->update(1.0f / 60);
    b.world->endFrame();
  }
}
BENCHMARK(BM_BoardFrameThreeDiceInFlight)->Unit(benchmark::kMicrosecond);

// The same board with no throw under way, for comparison.
void BM_BoardFrameIdle(benchmark::State& state) {
  DiceBoard b;
  for (auto _ : state) {
    b.world->update(1.0f / 60);
    b.world->endFrame();
  }
}
BENCHMARK(BM_BoardFrameIdle)->Unit(benchmark::kMicrosecond);

// One physics step of 0.02 s with three dice in flight over the whole board's static colliders.
void BM_PhysicsStepThreeDiceInFlight(benchmark::State& state) {
  DiceBoard b;
  b.fireThree();
  engine::PhysicsWorld& physics = b.world->module<engine::PhysicsWorld>();
  const float dt = b.world->time().fixedDeltaTime;
  int step = 0;
  for (auto _ : state) {
    if (++step % 60 == 0) {
      state.PauseTiming();
      b.fireThree();
      state.ResumeTiming();
    }
    physics.fixedStep(*b.world, dt);
  }
}
BENCHMARK(BM_PhysicsStepThreeDiceInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
