#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "board/world/Penguin.h"
#include "board/world/Rail.h"
#include "board/world/Train1.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "support/BenchGame.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A headless game on the board with every obstacle cleared and every rail opened.
struct RouteWorld : BenchGame {
  RouteWorld() {
    enterBoard([](StatusManager& st) {
      st.ojamaKaihouLevel = 6;
      for (int32_t& f : st.railKaihouFlg)
        f = 1;
    });
  }
};

// The route search with its marks, for counts 1 to 18 from every station square in both
// directions of its track; the counter worst_ms is the slowest single search.
void BM_SetMasMarkPoint(benchmark::State& state) {
  RouteWorld w;
  StatusManager& st = *StatusManager::Instance();
  const MapGrid& grid = Pro::Instance()->mapDatas;
  double worst = 0, total = 0;
  int calls = 0;
  std::size_t marks = 0;
  for (auto _ : state) {
    for (int32_t n = 1; n <= Pro::STATION_DATA_LENGTH; ++n) {
      const PlaceXY p = Pro::getStationPlaceXY(n);
      const bool vertical = grid[p.y - 1][p.x].railType() > 0;
      for (int k = 0; k < 2; ++k) {
        st.trainPlaceX = p.x;
        st.trainPlaceY = p.y;
        st.trainHoukou = vertical ? (k == 0 ? TrainHoukou::Top : TrainHoukou::Bottom)
                                  : (k == 0 ? TrainHoukou::Right : TrainHoukou::Left);
        for (int32_t count = 1; count <= 18; ++count) {
          w.scene->masCount = count;
          const auto t0 = Clock::now();
          w.scene->setMasMarkPoint();
          const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
          worst = std::max(worst, ms);
          total += ms;
          ++calls;
          marks = std::max(marks, w.scene->masMarks.size());
          // The marks of the previous search are destroyed at the end of a frame.
          state.PauseTiming();
          w.world().frame(1.0f / 60);
          state.ResumeTiming();
        }
      }
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["mean_ms"] = total / std::max(calls, 1);
  state.counters["most_marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_SetMasMarkPoint)->Unit(benchmark::kMillisecond)->Iterations(2);

// Rail squares within `radius` of a point, as walk targets.
std::vector<glm::vec3> squaresNear(GameScene& s, glm::vec3 at, float radius) {
  std::vector<glm::vec3> out;
  for (std::size_t k = 1; k < s.rails.size(); ++k)
    if (Rail* r = s.rails[k].get()) {
      const glm::vec3 p = r->transform().position();
      if (glm::distance(p, at) < radius) out.push_back(p);
    }
  return out;
}

// One board frame (no drawing) while the front car drives an 18-square route and `penguins`
// penguin agents walk between rail squares around it, each taking a new square on arrival.
void trainAndPenguins(benchmark::State& state, int penguins, bool driving = true) {
  RouteWorld w;
  GameScene& s = *w.scene;
  StatusManager& st = *StatusManager::Instance();
  st.trainPlaceX = 7, st.trainPlaceY = 95, st.trainHoukou = TrainHoukou::Bottom;
  s.trainWarp(7, 95, static_cast<int32_t>(TrainHoukou::Bottom));
  const glm::vec3 origin = s.train1->transform().position();
  const std::vector<glm::vec3> squares = squaresNear(s, origin, 80);
  std::vector<Penguin*> walkers;
  for (int i = 0; i < penguins; ++i) {
    engine::GameObject* g = PenguinModel::build(s.dorvalin.get(), "penguin", GameScene::TRAIN_NAV_SURFACE);
    g->transform().setPosition(squares[static_cast<std::size_t>(i * 7) % squares.size()]);
    walkers.push_back(g->getComponent<Penguin>());
  }
  w.world().frame(1.0f / 60);
  std::size_t next = 0;
  const auto walkOn = [&](Penguin* p) {
    p->setState(Penguin::State::Hashiru);
    p->setTargetPosition(squares[(next += 13) % squares.size()]);
  };
  for (Penguin* p : walkers)
    walkOn(p);
  const auto drive = [&] {
    s.masCount = 18;
    s.setMasMarkPoint();
    s.rootNo = s.masMarks.empty() ? 0 : s.masMarks[0]->rootNo;
    s.train1->setNextTarget(true);
  };
  if (driving) drive();
  long frames = 0;
  for (auto _ : state) {
    w.world().frame(1.0f / 60);
    for (Penguin* p : walkers)
      if (p->isMoveEnd()) walkOn(p);
    if (driving && !s.train1->moveFlg) {
      state.PauseTiming();
      s.trainWarp(7, 95, static_cast<int32_t>(TrainHoukou::Bottom));
      drive();
      state.ResumeTiming();
    }
    ++frames;
  }
  state.counters["frames"] = static_cast<double>(frames);
}

void BM_BoardFrameTrainAnd40Penguins(benchmark::State& state) {
  trainAndPenguins(state, 40);
}
BENCHMARK(BM_BoardFrameTrainAnd40Penguins)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same board and train without penguins: the difference is the penguins' share.
void BM_BoardFrameTrainOnly(benchmark::State& state) {
  trainAndPenguins(state, 0);
}
BENCHMARK(BM_BoardFrameTrainOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The agents alone on a lattice of rail-wide strips, 10 units apart over 200 x 200: the front car
// driving from corner to corner and 40 penguins running between crossings (with their animators and
// arrival tests). One frame of that world is the agents' update.
void BM_TrainAnd40PenguinAgents(benchmark::State& state) {
  engine::World world;
  engine::NavGeometry lattice;
  for (int i = 0; i <= 20; ++i) {
    const float v = 10.0f * static_cast<float>(i);
    lattice.addStrip({{v, 0, 0}, {v, 0, 200}}, 2.2f);
    lattice.addStrip({{0, 0, v}, {200, 0, v}}, 2.2f);
  }
  engine::NavBakeSettings settings;
  settings.agentRadius = 0.25f;
  world.module<engine::Navigation>().bakeGeometry(0, settings, lattice);
  engine::GameObject* root = world.createObject("dorvalin");
  engine::GameObject* car = world.createObject("train1", root);
  auto* agent = car->addComponent<engine::NavMeshAgent>();
  agent->setObstacleAvoidance(false);
  Train1* train = car->addComponent<Train1>();
  train->navMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
  agent->setSpeed(15);
  agent->setAcceleration(1000);
  std::vector<Penguin*> walkers;
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* g = PenguinModel::build(root, "penguin", 0);
    g->transform().setPosition(
        {10.0f * static_cast<float>(i % 20), 0, 10.0f * static_cast<float>(i / 20 * 10)});
    walkers.push_back(g->getComponent<Penguin>());
  }
  world.frame(1.0f / 60);
  int next = 0;
  const auto walkOn = [&](Penguin* p) {
    next = (next + 7) % 441;
    p->setState(Penguin::State::Hashiru);
    p->setTargetPosition({10.0f * static_cast<float>(next % 21), 0, 10.0f * static_cast<float>(next / 21)});
  };
  for (Penguin* p : walkers)
    walkOn(p);
  bool far = false;
  for (auto _ : state) {
    if (!train->moveFlg || agent->remainingDistance() < 1) {
      train->setTargetPosition(far ? glm::vec3(0) : glm::vec3(200, 0, 200));
      far = !far;
    }
    world.frame(1.0f / 60);
    for (Penguin* p : walkers)
      if (p->isMoveEnd()) walkOn(p);
  }
}
BENCHMARK(BM_TrainAnd40PenguinAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
