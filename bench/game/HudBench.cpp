#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/GameScene.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

GameScene* board() { return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene()); }

/// A headless game on the board of a late game: every rail opened, every gate open, every station
/// built, so the map draws the whole network and the header's tips look at everything.
struct HudWorld {
  std::string dir;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  GameScene* scene = nullptr;

  HudWorld() {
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
    runUntil([c] { return c->currentScene() && c->currentScene()->started() && c->checkStartUp >= 1 &&
                          !c->isSceneChanging && !FadeManager::Instance()->isFading() &&
                          StatusManager::Instance()->dataLoadCompleteFlg; });
    StatusManager& st = *StatusManager::Instance();
    st.ojamaKaihouLevel = 6;
    for (int32_t& f : st.railKaihouFlg) f = 1;
    for (std::size_t s = 1; s < st.stationLevels.size(); ++s) st.stationLevels[s] = 100;
    c->toScene("GameScene");
    runUntil([] { return board() && board()->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading(); });
    scene = board();
  }
  ~HudWorld() {
    world.reset();
    std::filesystem::remove_all(dir);
  }
  template <class F>
  void runUntil(F done) {
    for (int i = 0; i < 20000 && !done(); ++i) world->frame(1.0f / 60);
  }
  void frame() {
    world->update(1.0f / 60);
    world->endFrame();
  }
  /// Closes the map and runs until it is hidden and torn down.
  void closeMap() {
    scene->mapUI->close();
    runUntil([this] { return !scene->mapUI->gameObject().activeSelf(); });
  }
};

// The frame in which the map opens: the sort of every rail piece by distance from the camera
// marker, the first 120 cells drawn, and the rest of that frame's update.
void BM_MapOpenFrame(benchmark::State& state) {
  HudWorld b;
  MapUI& map = *b.scene->mapUI;
  double openMs = 0, frameMs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    map.open();
    const auto t1 = Clock::now();
    b.frame();
    const auto t2 = Clock::now();
    openMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    state.PauseTiming();
    b.closeMap();
    state.ResumeTiming();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = openMs / n;
  state.counters["frame_ms"] = frameMs / n;
  state.counters["pieces"] = static_cast<double>(b.scene->rails.size() - 1);
}
BENCHMARK(BM_MapOpenFrame)->Unit(benchmark::kMillisecond);

// A later frame while the map fills: 60 more cells and the rest of the frame's update.
void BM_MapDrawFrame(benchmark::State& state) {
  HudWorld b;
  MapUI& map = *b.scene->mapUI;
  for (auto _ : state) {
    state.PauseTiming();
    if (map.addList.size() < static_cast<std::size_t>(GameScene::ADD_RAIL_NUM)) {
      b.closeMap();
      map.open();
      b.frame();
    }
    state.ResumeTiming();
    b.frame();
  }
}
BENCHMARK(BM_MapDrawFrame)->Unit(benchmark::kMillisecond);

// One refresh of the header: the money texts and the tip ticker's rules.
void BM_HeaderUpdate(benchmark::State& state) {
  HudWorld b;
  Header& header = *b.scene->header;
  for (auto _ : state) header.headerUpdate();
}
BENCHMARK(BM_HeaderUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
