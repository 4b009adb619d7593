// The bookkeeping of shown renderers and running routines as objects come and go: registering,
// hiding and showing, destroying, and stopping a component's routines. The first argument is the
// number of objects; the time per object (`each`) should not grow with it beyond what a larger
// working set costs in cache misses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace {

class Walker : public engine::Component {
  ENGINE_COMPONENT(Walker)
};

engine::Routine forever() {
  for (;;)
    co_await engine::NextFrame{};
}

engine::Routine waitLong() {
  co_await engine::WaitSeconds{1000};
}

/// How a crowd's objects are laid out and destroyed.
enum Order {
  kInOrder = 0,  ///< roots, destroyed in the order they were made
  kShuffled,     ///< roots, destroyed in a random order
  kOneParent,    ///< children of one root, destroyed with it
};

/// A world holding `count` objects, each with a renderer of one shared box (and optionally a
/// component running two routines).
struct Crowd {
  Crowd(int count, Order order, bool routines = false) {
    world.module<engine::WorldRenderer>();
    const auto box = engine::meshes::box({1, 1, 1});
    engine::GameObject* parent = order == kOneParent ? world.createObject("parent") : nullptr;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* g = world.createObject("o", parent);
      g->transform().setPosition({static_cast<float>(i % 128), 0, static_cast<float>(i / 128)});
      auto* r = g->addComponent<engine::MeshRenderer>();
      r->setMesh(box);
      renderers.push_back(r);
      objects.push_back(g);
      if (routines) {
        auto* w = g->addComponent<Walker>();
        w->startRoutine(forever());
        w->startRoutine(waitLong());
        walkers.push_back(w);
      }
    }
    world.frame(1.0f / 60);
    if (order == kShuffled) {
      std::mt19937 random(7);
      std::shuffle(objects.begin(), objects.end(), random);
    }
    if (parent) objects = {parent};
  }
  engine::World world;
  std::vector<engine::GameObject*> objects;  // what to destroy, in its order
  std::vector<engine::MeshRenderer*> renderers;
  std::vector<Walker*> walkers;
};

void perObject(benchmark::State& state, double operations) {
  // Seconds per object (shown as n for nanoseconds).
  state.counters["each"] = benchmark::Counter(operations * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The objects destroyed (the second argument: in order, shuffled, or their one parent) and torn
// down at the end of the frame.
void BM_DestroyRenderers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>(count, static_cast<Order>(state.range(1)));
    state.ResumeTiming();
    for (engine::GameObject* g : crowd->objects)
      crowd->world.destroy(g);
    crowd->world.endFrame();
    state.PauseTiming();
    crowd.reset();
    state.ResumeTiming();
  }
  perObject(state, count);
}
BENCHMARK(BM_DestroyRenderers)
    ->ArgsProduct({{4096, 16384, 65536}, {kInOrder, kShuffled, kOneParent}})
    ->Unit(benchmark::kMillisecond);

// Every other object destroyed one frame and the rest the next: the list of shown renderers keeps
// its holes, then is compacted.
void BM_DestroyRenderersOverTwoFrames(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>(count, kInOrder);
    state.ResumeTiming();
    for (int half = 0; half < 2; ++half) {
      for (int i = half; i < count; i += 2)
        crowd->world.destroy(crowd->objects[static_cast<std::size_t>(i)]);
      crowd->world.frame(1.0f / 60);
    }
    state.PauseTiming();
    crowd.reset();
    state.ResumeTiming();
  }
  perObject(state, count);
}
BENCHMARK(BM_DestroyRenderersOverTwoFrames)->Arg(16384)->Unit(benchmark::kMillisecond);

// Objects with a renderer created and shown in a world that already shows `count`.
void BM_RegisterRenderers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Crowd crowd(count, kInOrder);
  const auto box = engine::meshes::box({1, 1, 1});
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    for (int i = 0; i < 1024; ++i) {
      engine::GameObject* g = crowd.world.createObject("new");
      g->addComponent<engine::MeshRenderer>()->setMesh(box);
      made.push_back(g);
    }
    crowd.world.endFrame();
    state.PauseTiming();
    for (engine::GameObject* g : made)
      crowd.world.destroy(g);
    crowd.world.endFrame();
    made.clear();
    state.ResumeTiming();
  }
  perObject(state, 1024);
}
BENCHMARK(BM_RegisterRenderers)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

// Every renderer hidden then shown again (in order, or shuffled), every other one by its own switch
// and the rest by their object's.
void BM_HideAndShowRenderers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Crowd crowd(count, kInOrder);
  std::vector<engine::MeshRenderer*> order = crowd.renderers;
  std::mt19937 random(11);
  if (state.range(1) == kShuffled) std::shuffle(order.begin(), order.end(), random);
  for (auto _ : state) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i % 2)
        order[i]->setEnabled(false);
      else
        order[i]->gameObject().setActive(false);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i % 2)
        order[i]->setEnabled(true);
      else
        order[i]->gameObject().setActive(true);
    }
  }
  perObject(state, 2.0 * count);
}
BENCHMARK(BM_HideAndShowRenderers)
    ->ArgsProduct({{4096, 16384, 65536}, {kInOrder, kShuffled}})
    ->Unit(benchmark::kMillisecond);

// Objects whose component runs two routines, all destroyed in order: their renderers leave the
// view and their routines stop; the frame after runs the routines left.
void BM_DestroyObjectsWithRoutines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>(count, kInOrder, true);
    state.ResumeTiming();
    for (engine::GameObject* g : crowd->objects)
      crowd->world.destroy(g);
    crowd->world.frame(1.0f / 60);
    state.PauseTiming();
    crowd.reset();
    state.ResumeTiming();
  }
  perObject(state, count);
}
BENCHMARK(BM_DestroyObjectsWithRoutines)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

// Objects with routines deactivated (their routines stop), then one frame.
void BM_DeactivateObjectsWithRoutines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Crowd crowd(count, kInOrder, true);
  for (auto _ : state) {
    for (engine::GameObject* g : crowd.objects)
      g->setActive(false);
    crowd.world.frame(1.0f / 60);
    state.PauseTiming();
    for (engine::GameObject* g : crowd.objects)
      g->setActive(true);
    for (Walker* w : crowd.walkers) {
      w->startRoutine(forever());
      w->startRoutine(waitLong());
    }
    crowd.world.frame(1.0f / 60);
    state.ResumeTiming();
  }
  perObject(state, count);
}
BENCHMARK(BM_DeactivateObjectsWithRoutines)->Arg(4096)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

}  // namespace
