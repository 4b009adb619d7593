#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

class Host : public Component {
  ENGINE_COMPONENT(Host)
};

Routine child(std::vector<int>& log) {
  log.push_back(10);
  co_await NextFrame{};
  log.push_back(11);
}

Routine parent(std::vector<int>& log, World& w) {
  log.push_back(static_cast<int>(w.time().frameCount));
  co_await NextFrame{};
  log.push_back(static_cast<int>(w.time().frameCount));
  co_await child(log);
  log.push_back(static_cast<int>(w.time().frameCount));
  co_await WaitSeconds{0.1};
  log.push_back(static_cast<int>(w.time().frameCount));
}

}  // namespace

TEST(Routine, RunsAtOnceThenResumesFrameByFrameAndNests) {
  World world;
  Host* h = world.createObject("h")->addComponent<Host>();
  std::vector<int> log;
  const RoutineId id = h->startRoutine(parent(log, world));
  EXPECT_EQ(log, std::vector<int>({0}));
  for (int i = 0; i < 20; ++i)
    world.frame(1.0f / 60);
  // frame 1: resumes, starts the child; frame 2: child ends, parent goes on; 0.1 s = 6 frames later.
  EXPECT_EQ(log, std::vector<int>({0, 1, 10, 11, 2, 8}));
  EXPECT_FALSE(h->isRoutineRunning(id));
}

TEST(Routine, StopsWithItsOwnerObjectDeactivatedOrDestroyed) {
  World world;
  GameObject* g = world.createObject("h");
  Host* h = g->addComponent<Host>();
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  const RoutineId id = h->startRoutine(loop());
  world.frame(0.016f);
  g->setActive(false);
  EXPECT_FALSE(h->isRoutineRunning(id));
  const int before = ticks;
  world.frame(0.016f);
  EXPECT_EQ(ticks, before);

  g->setActive(true);
  h->startRoutine(loop());
  world.destroy(g);
  world.frame(0.016f);
  world.frame(0.016f);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, WaitUntilChecksOncePerFrame) {
  World world;
  Host* h = world.createObject("h")->addComponent<Host>();
  bool go = false;
  bool done = false;
  auto r = [&]() -> Routine {
    WaitUntil untilGo{[&] { return go; }};
    co_await untilGo;
    done = true;
  };
  h->startRoutine(r());
  world.frame(0.016f);
  EXPECT_FALSE(done);
  go = true;
  world.frame(0.016f);
  EXPECT_TRUE(done);
}
