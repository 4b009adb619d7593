#include <benchmark/benchmark.h>

#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/scene/GameScene.h"
#include "board/world/Animal.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"
#include "engine/render/RenderSystem.h"
#include "support/BenchGame.h"

namespace {

/// Every animal befriended, on the board at 640 x 1120.
struct AnimalWorld : BenchGame {
  AnimalWorld() : BenchGame(Screen::Offscreen) {
    enterBoard([](StatusManager& st) {
      st.tutorialFlg = StatusManager::TUTORIAL_END_ALL;
      for (int n = 1; n <= 20; ++n)
        st.items[static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n)] = 1 + n % 3;
    });
  }
};

// One frame of travel of the twenty animals and the gold whale on their loops (the whale sent
// round again whenever its pass ends).
void BM_AnimalsSwimFrame(benchmark::State& state) {
  AnimalWorld b;
  GameScene& s = *b.scene;
  std::vector<Animal*> swimmers;
  for (std::size_t n = 1; n < s.animals.size(); ++n)
    if (Animal* a = s.animals[n].get()) swimmers.push_back(a);
  GoldKujira& whale = *s.goldKujira;
  whale.gameObject().setActive(true);
  whale.nextTargetPoint();
  swimmers.push_back(&whale);
  for (auto _ : state) {
    for (Animal* a : swimmers)
      if (a->moveFlg && a->gameObject().activeSelf()) a->gotoTargetPosition();
    if (!whale.gameObject().activeSelf()) whale.nextTargetPoint();
  }
  state.counters["swimmers"] = static_cast<double>(swimmers.size());
}
BENCHMARK(BM_AnimalsSwimFrame)->Unit(benchmark::kMicrosecond);

// The animal list opened from nothing: selection, stars, texts, the five rows' cells, then that
// frame updated, drawn and presented.
void BM_AnimalListOpen(benchmark::State& state) {
  AnimalWorld b;
  AnimalList& list = *b.scene->uiLayerController->animalList;
  list.open(0);
  b.runUntil([&] { return !list.thisSequence || !list.thisSequence->isActive(); });
  int32_t n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list.gameObject().setActive(false);
    n = n % 20 + 1;
    state.ResumeTiming();
    list.open(n);
    b.world().update(1.0f / 60);
    b.render()->render();
    b.world().endFrame();
  }
  state.counters["rows"] = static_cast<double>(list.animalListNodes.size() - 1);
}
BENCHMARK(BM_AnimalListOpen)->Unit(benchmark::kMillisecond);

// The same frame with the list already open and still: the draw without the opening.
void BM_AnimalListStillFrame(benchmark::State& state) {
  AnimalWorld b;
  AnimalList& list = *b.scene->uiLayerController->animalList;
  list.open(0);
  b.runUntil([&] { return !list.thisSequence || !list.thisSequence->isActive(); });
  for (auto _ : state) {
    b.world().update(1.0f / 60);
    b.render()->render();
    b.world().endFrame();
  }
}
BENCHMARK(BM_AnimalListStillFrame)->Unit(benchmark::kMillisecond);

// The opening alone: selection, texts and the five rows' cells.
void BM_AnimalListInit(benchmark::State& state) {
  AnimalWorld b;
  AnimalList& list = *b.scene->uiLayerController->animalList;
  list.open(0);
  b.runUntil([&] { return !list.thisSequence || !list.thisSequence->isActive(); });
  int32_t n = 0;
  for (auto _ : state) {
    n = n % 20 + 1;
    list.init(n);
  }
}
BENCHMARK(BM_AnimalListInit)->Unit(benchmark::kMicrosecond);

}  // namespace
