#include <chrono>

#include <benchmark/benchmark.h>

#include "board/hud/UILayerController.h"
#include "board/progression/StationChild.h"
#include "board/progression/StationList.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A late game with all twenty stations built at mixed ranks and the station list open.
struct ListWorld : BenchGame {
  StationList* list = nullptr;
  ListWorld() {
    enterBoard([](StatusManager& st) {
      st.ojamaKaihouLevel = 6;
      st.money = 1e30;
      for (std::size_t s = 1; s < st.stationLevels.size(); ++s) {
        st.stationLevels[s] = static_cast<int32_t>(150 * s % 990 + 1);
        st.stationRanks[s] = static_cast<int32_t>(s % 5 + 1);
      }
    });
    list = scene->uiLayerController->stationList.get();
    list->open();
    runUntil([this] { return !list->thisSequence || !list->thisSequence->isActive(); });
  }
};

// One frame while the open list is dragged through all twenty stations and back: the scroll's
// rebinding of the rows that cross an end, the board's scan of every registered row, and the rest
// of the board's update. Counters: the frame, and the rows rebound per frame.
void BM_StationListDragFrame(benchmark::State& state) {
  ListWorld b;
  StationListScroll& scroll = *b.list->stationListScroll;
  float percent = 0, dir = 0.02f;
  double frameMs = 0;
  int rebinds = 0;
  for (auto _ : state) {
    percent += dir;
    if (percent >= 1 || percent <= 0) dir = -dir;
    const int before = scroll.currentItemNo;
    scroll.orderDepth(percent);
    const auto t0 = Clock::now();
    b.frame();
    frameMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    rebinds += std::abs(scroll.currentItemNo - before);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frameMs / n;
  state.counters["rows_rebound_per_frame"] = rebinds / n;
}
BENCHMARK(BM_StationListDragFrame)->Unit(benchmark::kMillisecond);

// The same board frame with the list open and still: the difference is the list's own cost.
void BM_StationListStillFrame(benchmark::State& state) {
  ListWorld b;
  for (auto _ : state)
    b.frame();
}
BENCHMARK(BM_StationListStillFrame)->Unit(benchmark::kMillisecond);

// One row rebound to another station, as the scroll does: its fill and its buttons.
void BM_StationRowRebind(benchmark::State& state) {
  ListWorld b;
  StationListNode* node = b.list->stationListNodes[1].get();
  int32_t n = 0;
  for (auto _ : state) {
    n = n % 20 + 1;
    node->OnUpdateData(n, 20);
  }
}
BENCHMARK(BM_StationRowRebind)->Unit(benchmark::kMicrosecond);

// The one-second refresh of every registered row's buttons by the money.
void BM_StationListButtonUpdate(benchmark::State& state) {
  ListWorld b;
  for (auto _ : state)
    for (std::size_t i = 1; i < b.list->stationListNodes.size(); ++i)
      b.list->stationListNodes[i]->buttonUpdate();
  state.counters["rows"] = static_cast<double>(b.list->stationListNodes.size() - 1);
}
BENCHMARK(BM_StationListButtonUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
