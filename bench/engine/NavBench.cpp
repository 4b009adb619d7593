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
  g->addComponent<engine::NavWalkable>()->geometry().addStrip({{0, 0, -kCell / 2}, {0, 0, kCell / 2}}, kRailWidth);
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
        for (int k = 20; k < 37; ++k, ++pieces) addStraight(world, {x + (k + 0.5f) * kCell, 0, z + 7.5f * kCell}, true);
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
  for (auto _ : state) report = nav.bake(engine::kNavDefaultSurface, settings);
  state.counters["bake_ms"] = report.milliseconds;
}
BENCHMARK(BM_NavBakeRailNetworkOneThread)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
