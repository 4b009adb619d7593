#include <benchmark/benchmark.h>

#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "depot/SyaryoukichiScene.h"
#include "engine/core/World.h"
#include "support/BenchGame.h"

namespace {

// The depot entered from the board with every part at the top level but part 7 (so all 80 looks
// and 20 marks stand), a full bottle and a large wallet.
struct DepotWorld {
  BenchGame g;
  SyaryoukichiScene* depot = nullptr;
  DepotWorld() {
    g.enterBoard([](StatusManager& st) {
      for (int32_t n = 1; n <= StatusManager::TRAIN_PARTS_NUM; ++n)
        st.items[static_cast<std::size_t>(StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + n)] = n == 7 ? 0 : 3;
      st.neji = 9000;
      st.nejiBinNeji = 500;
    });
    SceneController::Instance()->toScene("SyaryoukichiScene");
    g.runUntil([this] {
      depot = dynamic_cast<SyaryoukichiScene*>(SceneController::Instance()->currentScene());
      return depot && depot->firstUpdateCompleteFlg && !SceneController::Instance()->isSceneChanging;
    });
  }
};

// One depot frame's update in the busiest second of a maintenance (10 to 11 s after the commit):
// the looks and marks, the cart, the staged penguins' agents, the waterfalls, the bursts of bubbles
// and the white-out.
void BM_DepotFrameDuringMaintenance(benchmark::State& state) {
  DepotWorld d;
  d.depot->partsKanseiCommit(7);
  for (int i = 0; i < 600; ++i)
    d.g.world().frame(1.0f / 60);
  for (auto _ : state) {
    d.g.world().update(1.0f / 60);
    d.g.world().endFrame();
  }
  state.counters["event"] = d.depot->partsKanseiEvent;
}
BENCHMARK(BM_DepotFrameDuringMaintenance)->Iterations(60)->Unit(benchmark::kMillisecond);

// One step of a held put: the screws moved, a screw sent flying, the bottle popup's and the
// world's refresh. The frames between steps (the screws' flight) are not timed.
void BM_DepotHeldPutStep(benchmark::State& state) {
  DepotWorld d;
  StatusManager& st = *StatusManager::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    st.nejiBinNeji = 0;
    st.neji = 9000;
    d.g.world().frame(1.0f / 60);
    state.ResumeTiming();
    d.depot->nejiPut();
  }
}
BENCHMARK(BM_DepotHeldPutStep)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
