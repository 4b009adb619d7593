#include <benchmark/benchmark.h>

#include "app/FadeManager.h"
#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "board/world/Penguin.h"
#include "data/StatusManager.h"
#include "engine/render/Camera.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneCameraViewer.h"
#include "support/BenchGame.h"

namespace {

/// A headless game taken from the title into the minigame with a stock of 5.
struct MinigameWorld : BenchGame {
  PenguinGetScene* minigame = nullptr;

  MinigameWorld() {
    StatusManager::Instance()->items[251] = 5;
    SceneController::Instance()->toScene("PenguinGetScene");
    runUntil([this] {
      minigame = dynamic_cast<PenguinGetScene*>(SceneController::Instance()->currentScene());
      return minigame && minigame->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading();
    });
  }

  /// Drops lure 1 with its icon over a world point (the stock is topped up first).
  void drop(glm::vec3 at) {
    StatusManager::Instance()->items[251] = 5;
    const glm::vec3 px = minigame->penguinGetSceneCameraViewer->mainCamera->worldToScreenPoint(at);
    minigame->catchNo = 1;
    minigame->itemDrop({px.x / MainEngine::stageScale - MainEngine::displayWidth / 2,
                        px.y / MainEngine::stageScale - MainEngine::displayHeight / 2 -
                            PenguinGetScene::ITEM_POSITION_Y_ADD});
    minigame->catchNo = 0;
  }
};

// One minigame frame (every penguin's mode, the agents' moves and path lengths, the lure timers)
// with 80 or 120 penguins wandering, while lures dropped on the crowd every 3 s keep some hunting.
void BM_MinigameFrame(benchmark::State& state) {
  MinigameWorld b;
  PenguinGetScene& s = *b.minigame;
  while (static_cast<int64_t>(s.penguins.size()) < state.range(0))
    s.addPenguin();
  int64_t frames = 0;
  for (auto _ : state) {
    if (frames++ % 180 == 0) {
      state.PauseTiming();
      b.drop({static_cast<float>(frames % 7) - 3, 0, static_cast<float>(frames % 5) - 2});
      state.ResumeTiming();
    }
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
  state.counters["penguins"] = static_cast<double>(s.penguins.size());
}
BENCHMARK(BM_MinigameFrame)->Arg(80)->Arg(120)->Iterations(1200)->Unit(benchmark::kMillisecond);

// The set-up: the ice's walkable mesh baked and the 80 penguins placed in minigame mode.
void BM_MinigameSetUp(benchmark::State& state) {
  MinigameWorld b;
  PenguinGetScene& s = *b.minigame;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& p : s.penguins)
      if (Penguin* penguin = p.get()) b.world().destroy(&penguin->gameObject());
    s.penguins.clear();
    b.frame();
    state.ResumeTiming();
    s.setUp();
  }
}
BENCHMARK(BM_MinigameSetUp)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
