#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/Navigation.h"

namespace {

constexpr float kCell = 4;       // world size of one board cell
constexpr float kRailWidth = 2;  // a thin rail strip

// Settings for thin rail strips: 8 cells across a 2-unit strip, a quarter-unit clearance.
engine::NavBakeSettings railSettings() {
  engine::NavBakeSettings s;
  s.cellSize = 0.25f;
  s.agentRadius = 0.25f;
  s.tileSize = 128;
  return s;
}

// One straight piece: a strip one cell long through the cell's centre.
void addStraight(engine::World& world, glm::vec3 center, bool alongX) {
  auto* g = world.createObject("rail");
  g->transform().setPosition(center);
  g->transform().setEulerAngles({0, alongX ? 90.0f : 0.0f, 0});
  g->addComponent<engine::NavWalkable>()->geometry().addStrip({{0, 0, -kCell / 2}, {0, 0, kCell / 2}},
                                                              kRailWidth);
}

// One curved piece: a quarter circle of radius one cell around `pivot`, from angle a0 (degrees).
void addCurve(engine::World& world, glm::vec3 pivot, float a0) {
  auto* g = world.createObject("curve");
  g->transform().setPosition(pivot);
  std::vector<glm::vec3> arc;
  for (int i = 0; i <= 8; ++i) {
    const float a = glm::radians(a0 + 90.0f * i / 8);
    arc.push_back({kCell * std::cos(a), 0, kCell * std::sin(a)});
  }
  g->addComponent<engine::NavWalkable>()->geometry().addStrip(arc, kRailWidth);
}

// A rounded rectangle of rails, w × h cells, lower-left cell corner at (x, z); returns pieces.
int addLoop(engine::World& world, float x, float z, int w, int h) {
  int pieces = 0;
  for (int i = 1; i < w - 1; ++i, pieces += 2) {
    addStraight(world, {x + (i + 0.5f) * kCell, 0, z + 0.5f * kCell}, true);
    addStraight(world, {x + (i + 0.5f) * kCell, 0, z + (h - 0.5f) * kCell}, true);
  }
  for (int j = 1; j < h - 1; ++j, pieces += 2) {
    addStraight(world, {x + 0.5f * kCell, 0, z + (j + 0.5f) * kCell}, false);
    addStraight(world, {x + (w - 0.5f) * kCell, 0, z + (j + 0.5f) * kCell}, false);
  }
  const float x0 = x + 0.5f * kCell, z0 = z + 0.5f * kCell;
  const float x1 = x + (w - 0.5f) * kCell, z1 = z + (h - 0.5f) * kCell;
  addCurve(world, {x0 + kCell / 2, 0, z0 + kCell / 2}, 180);
  addCurve(world, {x1 - kCell / 2, 0, z0 + kCell / 2}, 270);
  addCurve(world, {x1 - kCell / 2, 0, z1 - kCell / 2}, 0);
  addCurve(world, {x0 + kCell / 2, 0, z1 - kCell / 2}, 90);
  return pieces + 4;
}

// A board of 300 × 200 cells covered by 48 loops, every other row joined by straight links:
// about 3400 pieces.
int buildNetwork(engine::World& world) {
  int pieces = 0;
  const float left = -150 * kCell, bottom = -100 * kCell;
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 8; ++col) {
      const float x = left + col * 37 * kCell, z = bottom + row * 33 * kCell;
      pieces += addLoop(world, x, z, 20, 14);
      if (col < 7 && row % 2 == 0)
        for (int k = 20; k < 37; ++k, ++pieces)
          addStraight(world, {x + (k + 0.5f) * kCell, 0, z + 7.5f * kCell}, true);
    }
  return pieces;
}

void BM_NavBakeRailNetwork(benchmark::State& state) {
  engine::World world;
  const int pieces = buildNetwork(world);
  engine::Navigation& nav = world.module<engine::Navigation>();
  engine::NavBakeReport report;
  for (auto _ : state) {
    report = nav.bake(engine::kNavDefaultSurface, railSettings());
    if (!report.ok) state.SkipWithError(report.error.c_str());
  }
  state.counters["pieces"] = pieces;
  state.counters["tiles"] = report.tiles;
  state.counters["polygons"] = report.polygons;
  state.counters["bake_ms"] = report.milliseconds;
}
BENCHMARK(BM_NavBakeRailNetwork)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same bake on one thread, to show what the tile workers buy.
void BM_NavBakeRailNetworkOneThread(benchmark::State& state) {
  engine::World world;
  buildNetwork(world);
  engine::Navigation& nav = world.module<engine::Navigation>();
  engine::NavBakeSettings settings = railSettings();
  settings.threads = 1;
  engine::NavBakeReport report;
  for (auto _ : state)
    report = nav.bake(engine::kNavDefaultSurface, settings);
  state.counters["bake_ms"] = report.milliseconds;
}
BENCHMARK(BM_NavBakeRailNetworkOneThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// What starting the same bake on a worker costs the calling thread: gathering the pieces'
// triangles into world space (the frame that starts the board's rails bake waits for it).
void BM_NavStartBakeGather(benchmark::State& state) {
  engine::World world;
  const int pieces = buildNetwork(world);
  engine::Navigation& nav = world.module<engine::Navigation>();
  for (auto _ : state) {
    engine::NavBakeJob job = nav.startBake(engine::kNavDefaultSurface, railSettings());
    state.PauseTiming();
    nav.finishBake(job);
    state.ResumeTiming();
  }
  state.counters["pieces"] = pieces;
}
BENCHMARK(BM_NavStartBakeGather)->Unit(benchmark::kMillisecond)->Iterations(10);

// Twenty 40 × 40 station squares for the walkers, on their own surface.
void bakePlazas(engine::Navigation& nav) {
  engine::NavGeometry plazas;
  for (int i = 0; i < 20; ++i)
    plazas.addPlane({-500.0f + (i % 5) * 240, 0, -300.0f + (i / 5) * 200}, {40, 40});
  engine::NavBakeSettings s;
  nav.bakeGeometry(1, s, plazas);
}

// Walks between random points of its square, a new one on arrival.
class Walker : public engine::Component {
  ENGINE_COMPONENT(Walker)
 public:
  glm::vec3 home{0};
  unsigned seed = 1;

 protected:
  void onUpdate() override {
    auto* agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (agent->pathPending() || (agent->hasPath() && agent->remainingDistance() > 0.1f)) return;
    seed = seed * 1103515245u + 12345u;
    const float dx = static_cast<float>(seed >> 16 & 0xff) / 255 * 36 - 18;
    const float dz = static_cast<float>(seed >> 8 & 0xff) / 255 * 36 - 18;
    agent->setDestination(home + glm::vec3(dx, 0, dz));
  }
};

// Drives round the first loop of the network, corner to corner.
class Driver : public engine::Component {
  ENGINE_COMPONENT(Driver)
 public:
  std::vector<glm::vec3> stops;
  std::size_t next = 0;
  int arrivals = 0;

 protected:
  void onUpdate() override {
    auto* agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (agent->pathPending() || (agent->hasPath() && agent->remainingDistance() > 0.1f)) return;
    agent->setDestination(stops[next]);
    next = (next + 1) % stops.size();
    ++arrivals;
  }
};

// One frame of the board's agents: the train at 15 / 1000 on the rails, 40 walkers on squares.
void BM_NavAgentsFrame(benchmark::State& state) {
  engine::World world;
  buildNetwork(world);
  engine::Navigation& nav = world.module<engine::Navigation>();
  nav.bake(engine::kNavDefaultSurface, railSettings());
  bakePlazas(nav);
  // The first loop's rails: bottom row z -398, top row z -346, columns x -598 and -522.
  engine::GameObject* train = world.createObject("train");
  train->transform().setPosition({-560, 0, -398});
  auto* agent = train->addComponent<engine::NavMeshAgent>();
  agent->setSpeed(15);
  agent->setAcceleration(1000);
  agent->setObstacleAvoidance(false);
  auto* driver = train->addComponent<Driver>();
  driver->stops = {{-522, 0, -370}, {-560, 0, -346}, {-598, 0, -370}, {-560, 0, -398}};
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* g = world.createObject("walker");
    const glm::vec3 home(-500.0f + (i / 2 % 5) * 240, 0, -300.0f + (i / 10) * 200);
    g->transform().setPosition(home);
    auto* walker = g->addComponent<engine::NavMeshAgent>();
    walker->setSurface(1);
    walker->setSpeed(i % 3 == 0 ? 3.0f : 1.0f);
    g->addComponent<Walker>()->home = home;
    g->getComponent<Walker>()->seed = 7u + i;
  }
  for (int i = 0; i < 120; ++i)
    world.frame(1.0f / 60);
  for (auto _ : state)
    world.frame(1.0f / 60);
  state.counters["agents"] = static_cast<double>(nav.agents().size());
  state.counters["train_stops"] = driver->arrivals;
}
BENCHMARK(BM_NavAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
