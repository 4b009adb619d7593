#include <chrono>

#include <benchmark/benchmark.h>

#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouList.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCover.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A board drawn offscreen whose nine goals all have progress and stars, some at their target.
struct GoalWorld : BenchGame {
  MokuhyouList* list = nullptr;
  explicit GoalWorld(int width = 640, int height = 1120) : BenchGame(Screen::Offscreen, width, height) {
    enterBoard([](StatusManager& st) {
      st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
      for (std::size_t g = 1; g < st.mokuhyouTasseiJoukyous.size(); ++g)
        st.mokuhyouTasseiJoukyous[g] = static_cast<int32_t>(37 * g * g);
      for (std::size_t g = 1; g < st.mokuhyouTasseiStarNums.size(); ++g)
        st.mokuhyouTasseiStarNums[g] = static_cast<int32_t>(g % 4);
    });
    list = scene->uiLayerController->mokuhyouList.get();
  }
};

// The goal list opened from hidden: its nine rows filled from the player state (picture, title,
// bar, count, stars, receive button), then that frame updated, drawn and presented. Counters: the
// open alone and the rows filled.
void BM_MokuhyouListOpen(benchmark::State& state) {
  GoalWorld b;
  MokuhyouList& list = *b.list;
  list.open();
  b.runUntil([&] { return !list.thisSequence || !list.thisSequence->isActive(); });
  double openMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list.gameObject().setActive(false);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    list.open();
    openMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    b.world().update(1.0f / 60);
    b.render()->render();
    b.render()->present();
    b.world().endFrame();
  }
  state.counters["open_ms"] = openMs / static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(list.mokuhyouListNodes.size() - 1);
}
BENCHMARK(BM_MokuhyouListOpen)->Unit(benchmark::kMillisecond);

// The same frame with the list open and still: the draw without the opening, on a stage-sized
// and a tall screen. With the second argument 0 the list's background does not count as a cover,
// so the board behind it is drawn as well, for comparison.
void BM_MokuhyouListStillFrame(benchmark::State& state) {
  GoalWorld b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MokuhyouList& list = *b.list;
  if (state.range(2) == 0)
    for (engine::ScreenCover* cover : list.gameObject().getComponentsInChildren<engine::ScreenCover>(true))
      cover->setEnabled(false);
  list.open();
  b.runUntil([&] { return !list.thisSequence || !list.thisSequence->isActive(); });
  for (auto _ : state) {
    b.world().update(1.0f / 60);
    b.render()->render();
    b.render()->present();
    b.world().endFrame();
  }
}
BENCHMARK(BM_MokuhyouListStillFrame)
    ->Args({640, 1120, 1})
    ->Args({640, 1120, 0})
    ->Args({1080, 2340, 1})
    ->Args({1080, 2340, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
