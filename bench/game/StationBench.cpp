#include <benchmark/benchmark.h>

#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "board/world/Station.h"
#include "board/world/StationPenguinRoutine.h"
#include "engine/nav/Navigation.h"
#include "data/StatusManager.h"
#include "support/BenchGame.h"

namespace {

/// A headless board with every station built to rank 5.
struct StationsWorld : BenchGame {
  StationsWorld() : BenchGame(Screen::Offscreen) {
    enterBoard([](StatusManager& st) {
      for (std::size_t n = 1; n < st.stationLevels.size(); ++n) {
        st.stationLevels[n] = 900;
        st.stationRanks[n] = 5;
      }
    });
  }
};

// The board's call after every station presentation: all twenty stations shown anew.
void BM_StationUpdateAllAtRank5(benchmark::State& state) {
  StationsWorld b;
  for (auto _ : state)
    b.scene->stationUpdate();
}
BENCHMARK(BM_StationUpdateAllAtRank5)->Unit(benchmark::kMicrosecond);

// One frame of the resident routines of twenty rank-5 stations, every walker an agent: each
// resident's routine step, then the agents' move. The residents have strolled for 30 s first, so
// they are spread over pauses, walks and activities.
void BM_StationResidentRoutinesAtRank5(benchmark::State& state) {
  StationsWorld b;
  for (int i = 0; i < 30 * 60; ++i)
    b.world().frame(1.0f / 60);
  std::vector<Penguin*> walkers;
  for (std::size_t n = 1; n < b.scene->stations.size(); ++n)
    for (const auto& rank : b.scene->stations[n]->stationPenguins)
      for (const auto& p : rank)
        if (p && p->navMeshAgent && p->gameObject().activeInHierarchy()) walkers.push_back(p.get());
  auto& nav = b.world().module<engine::Navigation>();
  for (auto _ : state) {
    for (Penguin* p : walkers)
      StationPenguinRoutine::update(*p);
    nav.afterUpdate(b.world());
  }
  state.counters["walkers"] = static_cast<double>(walkers.size());
}
BENCHMARK(BM_StationResidentRoutinesAtRank5)->Unit(benchmark::kMicrosecond);

// One board frame's update while a station is being built: five carpenters running as agents,
// the dust and white-out particles, every resident of twenty rank-5 stations, station 12's bicycle.
void BM_BoardFrameDuringConstruction(benchmark::State& state) {
  StationsWorld b;
  Station& s = *b.scene->stations[7];
  s.setPenguinDaiku();
  for (int i = 0; i < 100; ++i)  // landed and off to their points
    b.world().frame(1.0f / 60);
  s.startTontenkanten(3);
  s.playWhiteOutParticle(3);
  for (int i = 0; i < 30; ++i)
    b.world().frame(1.0f / 60);
  for (auto _ : state) {
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
}
BENCHMARK(BM_BoardFrameDuringConstruction)->Unit(benchmark::kMillisecond);

// The same frame while the carpenters still run to their points.
void BM_BoardFrameCarpentersRunning(benchmark::State& state) {
  StationsWorld b;
  Station& s = *b.scene->stations[7];
  for (auto _ : state) {
    state.PauseTiming();
    s._remove();
    s.setPenguinDaiku();
    for (int i = 0; i < 92; ++i)
      b.world().frame(1.0f / 60);
    state.ResumeTiming();
    b.world().update(1.0f / 60);
    b.world().endFrame();
  }
}
BENCHMARK(BM_BoardFrameCarpentersRunning)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
