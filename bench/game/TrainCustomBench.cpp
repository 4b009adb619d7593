#include <benchmark/benchmark.h>

#include "board/hud/PartsCustomChild.h"
#include "board/hud/PartsCustomList.h"
#include "board/hud/PartsCustomListNode.h"
#include "board/hud/PartsCustomPop.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/BenchGame.h"

namespace {

using SM = StatusManager;

/// Past the tutorials, every part at level 3, on the board.
struct PartsWorld : BenchGame {
  PartsWorld() {
    enterBoard([](SM& st) {
      st.tutorialFlg = SM::TUTORIAL_END_ALL;
      for (int n = 1; n <= 20; ++n)
        st.items[static_cast<std::size_t>(SM::TRAIN_PARTS_ITEM_INDEX_ADD + n)] = 3;
    });
  }
};

// One variant tap in the open customise list, as the board handles it: the toggle, the list's
// refresh of its rows, and both cars showing their parts again.
void BM_VariantTap(benchmark::State& state) {
  PartsWorld b;
  GameScene& s = *b.scene;
  s.trainCustomEventStart();
  for (int i = 0; i < 60; ++i)
    b.frame();
  PartsCustomList& list = *s.partsCustomPop->partsCustomList;
  std::vector<int32_t>& fitted = SM::Instance()->trainPartsCustomNos;
  int32_t i = 0;
  for (auto _ : state) {
    PartsCustomListNode* node = list.partsCustomListNodes[1 + static_cast<std::size_t>(i) % 4].get();
    const int32_t p = node->partsCustomChild->index;
    const int32_t v = 1 + i % 3;
    int32_t& c = fitted[static_cast<std::size_t>(p)];
    c = c == v ? 0 : v;
    list.listUpdate();
    s.train1->trainUpdate();
    s.train2->trainUpdate();
    ++i;
  }
  state.counters["rows"] = static_cast<double>(list.partsCustomListNodes.size() - 1);
}
BENCHMARK(BM_VariantTap)->Unit(benchmark::kMicrosecond);

// One physics step of the two cars while they run a route round a curve: the rear car's step
// (warp follow, wheels and rod) and the physics world's step (the kinematic locomotive, the
// dynamic rear car and the hinge between them). The frames between steps move the locomotive
// along its route and are not timed.
void BM_TrainCarsPhysicsStep(benchmark::State& state) {
  PartsWorld b;
  GameScene& s = *b.scene;
  for (int32_t& f : SM::Instance()->railKaihouFlg)
    f = 1;
  Train2& rear = *s.train2;
  engine::PhysicsWorld& physics = b.world().module<engine::PhysicsWorld>();
  const float dt = b.world().time().fixedDeltaTime;
  const auto start = [&] {
    s.masCount = 6;
    s.setMasMarkPoint();
    if (s.masMarks.empty()) return;
    s.rootNo = s.masMarks[s.masMarks.size() - 1]->rootNo;
    s.train1->setNextTarget(true);
  };
  start();
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!s.train1->moveFlg) start();
    b.frame();
    state.ResumeTiming();
    rear.physicsStep();
    physics.fixedStep(b.world(), dt);
    ++steps;
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_TrainCarsPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
