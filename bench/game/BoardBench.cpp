#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/CameraViewer.h"
#include "board/GameScene.h"
#include "data/StatusManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace {

using Clock = std::chrono::steady_clock;

GameScene* board() { return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene()); }

/// A headless game at 640 x 1120 on the board, every rail shown and opened (the whole network).
/// `buildMs` is the wall time of the frame in which the board's start-up built it.
struct BoardWorld {
  std::string dir;
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::RenderSystem* render = nullptr;
  GameScene* scene = nullptr;
  double buildMs = 0;

  BoardWorld() {
    char pattern[] = "/tmp/dorvalin-bench-XXXXXX";
    dir = mkdtemp(pattern);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::World& w = *world;
    w.clock().setManual(engine::WallClock::realLocalTicks());
    w.module<engine::Platform>().setHeadless(true);
    w.module<engine::Platform>().setDataDir(dir);
    w.module<engine::Input>();
    w.module<engine::UiSystem>();
    w.module<engine::AssetManager>();
    render = &w.module<engine::RenderSystem>();
    render->open("bench", 640, 1120, true);
    RuntimeInitializeApplication(w);
    w.scenes().loadImmediately("PreTitleScene");
    SceneController* c = SceneController::Instance();
    runUntil([c] { return c->currentScene() && c->currentScene()->started() && c->checkStartUp >= 1 &&
                          !c->isSceneChanging && !FadeManager::Instance()->isFading() &&
                          StatusManager::Instance()->dataLoadCompleteFlg; });
    StatusManager& st = *StatusManager::Instance();
    st.ojamaKaihouLevel = 6;
    for (int32_t& f : st.railKaihouFlg) f = 1;
    c->toScene("GameScene");
    runUntil([] { return board() && board()->dataInitCompleteFlg; }, true);
    runUntil([] { return board()->firstUpdateCompleteFlg && !FadeManager::Instance()->isFading(); });
    scene = board();
  }
  ~BoardWorld() {
    world.reset();
    std::filesystem::remove_all(dir);
  }
  template <class F>
  void runUntil(F done, bool timeFrames = false) {
    for (int i = 0; i < 20000 && !done(); ++i) {
      const auto t0 = Clock::now();
      world->frame(1.0f / 60);
      if (timeFrames) buildMs = std::max(buildMs, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  /// The widest resting zoom over the middle of the board, at a pitch.
  void widest(float pitch) {
    CameraViewer& rig = *scene->cameraViewer;
    rig.cameraViewChild->transform().setPosition({0, 0, 100});
    rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_MAX,
                        engine::BlendStyle::Cut);
    rig.setViewFollowEulerAnglesX(pitch);
    for (int i = 0; i < 5; ++i) world->frame(1.0f / 60);
  }
};

void BM_BoardFrameUpdate(benchmark::State& state) {
  BoardWorld b;
  b.widest(20);
  for (auto _ : state) {
    b.world->update(1.0f / 60);
    b.world->endFrame();
  }
  state.counters["rails"] = static_cast<double>(b.scene->rails.size() - 1);
}
BENCHMARK(BM_BoardFrameUpdate)->Unit(benchmark::kMillisecond);

// The render alone, at the widest zoom, seen at the default pitch and from overhead.
void BM_BoardFrameRender(benchmark::State& state) {
  BoardWorld b;
  b.widest(static_cast<float>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    b.world->update(1.0f / 60);
    state.ResumeTiming();
    b.render->render();
    state.PauseTiming();
    b.world->endFrame();
    state.ResumeTiming();
  }
  const auto& stats = b.world->module<engine::WorldRenderer>().stats();
  state.counters["drawn"] = stats.renderersDrawn;
  state.counters["culled"] = stats.renderersCulled;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(BM_BoardFrameRender)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// From the player state's load to the board built: lists, pickups, stations, every rail piece with
// its marker, the navigation bake, the train and the camera (the frame of the start-up's build).
void BM_BoardStartUp(benchmark::State& state) {
  double ms = 0;
  for (auto _ : state) {
    BoardWorld b;
    ms = b.buildMs;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["build_ms"] = ms;
}
BENCHMARK(BM_BoardStartUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
