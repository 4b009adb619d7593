// Square events: the board's reload after a door opens, and the seabed's heart and screw pickups
// with their floating labels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/events/OjamaKaihouPop.h"
#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/HeartNejiTap.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "data/StatusManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

GameScene* board() {
  return dynamic_cast<GameScene*>(SceneController::Instance()->currentScene());
}

// The cleared popup's OK to the rebuilt board's first frame drawn and presented, at 640 x 1120
// with the first door open. The fade to black (0.5 s) and the fade back run at their own pace
// whatever the work: the frames that only fade are left out of the time, the OK's frame and every
// frame from the black screen to the new board's first are counted whole.
void BM_OjamaKaihouReload(benchmark::State& state) {
  BenchGame b(BenchGame::Screen::Offscreen);
  b.enterBoard([](StatusManager& st) {
    st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
    st.ojamaKaihouLevel = 1;
    st.items[StatusManager::OJAMA_ITEM_INDEX_ADD + 1] = 1;
  });
  FadeManager* fade = FadeManager::Instance();
  double totalMs = 0, longest = 0;
  int frames = 0, counted = 0;
  for (auto _ : state) {
    GameScene* old = board();
    old->ojamaKaihouPop->open();
    b.runUntil([&] {
      return !old->ojamaKaihouPop->thisSequence || !old->ojamaKaihouPop->thisSequence->isPlaying();
    });
    old->ojamaKaihouPop->onButtonFlg |= 1;
    double waited = 0, all = 0;
    longest = 0;
    counted = 0;
    bool left = false;
    frames = 0;
    for (int i = 0; i < 2000; ++i) {
      const auto t0 = Clock::now();
      b.world().update(1.0f / 60);
      b.render()->render();
      b.render()->present();
      b.world().endFrame();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      all += ms;
      ++frames;
      const bool fadingOut = fade->isFading() && !fade->isLoadComplete() && fade->fadeAlpha < 1;
      if (i == 0 || !fadingOut) {
        waited += ms;
        if (i > 0) longest = std::max(longest, ms);
        if (i > 0) ++counted;
      }
      if (!board()) left = true;
      if (left && board() && board()->firstUpdateCompleteFlg) break;
    }
    state.SetIterationTime(waited / 1000);
    totalMs = all;
    b.runUntil([&] { return !fade->isFading(); });
  }
  state.counters["frames"] = frames;
  state.counters["all_frames_ms"] = totalMs;
  state.counters["counted_frames"] = counted + 1;
  state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_OjamaKaihouReload)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

std::shared_ptr<engine::Material> material(engine::Color c) {
  auto m = std::make_shared<engine::Material>();
  m->color = c;
  return m;
}

// 30 hearts bobbing, 30 screws tumbling and 10 labels rising and facing the camera, shaped as the
// board's (their models' parts, colliders and materials), under a main camera: one frame of their
// per-frame steps and the labels' tweens, the frame loop's own cost included.
void BM_PickupsFrame(benchmark::State& state) {
  engine::World world;
  engine::GameObject* cam = world.createObject("mainCamera");
  cam->addComponent<engine::Camera>();
  cam->transform().setPosition({0, 60, -60});
  cam->transform().setLocalEulerAngles({45, 0, 0});
  engine::GameObject* seabed = world.createObject("dorvalin");
  const engine::Color pink = engine::Color::rgb255(238, 70, 110),
                      steel = engine::Color::rgb255(170, 180, 196);
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* h = BoardModels::node(seabed, "worldHeart");
    h->addComponent<engine::SphereCollider>()->setRadius(2.2f);
    BoardModels::part(h, "heart", BoardModels::heart(0.6f), pink, {0, 0, 0.3f}, {-90, 0, 0}, glm::vec3(1.4f));
    BoardModels::part(h, "shine", engine::meshes::sphere(0.3f, 8, 4), pink, {-0.5f, 0.4f, -0.35f});
    h->addComponent<WorldHeart>()->setPosition({4.0f * i, 2, 0});
    engine::GameObject* n = BoardModels::node(seabed, "worldNeji");
    n->addComponent<engine::SphereCollider>()->setRadius(2.2f);
    BoardModels::part(n, "head", engine::meshes::cylinder(0.9f, 0.45f, 6), steel, {0, 0.9f, 0});
    BoardModels::part(n, "slot", engine::meshes::box({1.4f, 0.12f, 0.25f}), steel, {0, 1.15f, 0});
    BoardModels::part(n, "shaft", engine::meshes::cylinder(0.35f, 1.8f, 6), steel);
    n->addComponent<WorldNeji>()->setPosition({4.0f * i, 2, 8});
  }
  std::vector<HeartNejiTap*> labels;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* l = BoardModels::node(seabed, "heartTap", {8.0f * i, 2, 16});
    auto* tap = l->addComponent<HeartNejiTap>();
    tap->material10 = material(pink);
    tap->material15 = material(steel);
    engine::GameObject* plate = BoardModels::part(l, "plate", engine::meshes::box({4.2f, 0.2f, 2.2f}), pink);
    tap->renderers.emplace_back(plate->getComponent<engine::MeshRenderer>());
    BoardModels::part(l, "plusH", engine::meshes::box({1.0f, 0.3f, 0.3f}), pink, {-1.1f, 0.15f, 0});
    BoardModels::part(l, "plusV", engine::meshes::box({0.3f, 0.3f, 1.0f}), pink, {-1.1f, 0.15f, 0});
    BoardModels::part(l, "heart", BoardModels::heart(0.3f), pink, {0.9f, 0.15f, 0}, {90, 0, 0},
                      glm::vec3(0.7f));
    labels.push_back(tap);
  }
  world.frame(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    // The labels rise again every 1.5 s, so a rise is always under way (a label shows for 1.5 s).
    if (frame++ % 90 == 0) {
      state.PauseTiming();
      for (HeartNejiTap* l : labels) {
        l->transform().setLocalPosition({l->transform().localPosition().x, 2, 16});
        l->open();
      }
      state.ResumeTiming();
    }
    world.frame(1.0f / 60);
  }
}
BENCHMARK(BM_PickupsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
