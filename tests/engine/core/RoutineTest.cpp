#include <algorithm>
#include <string>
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

namespace {

/// Sets its flag when the routine frame that holds it is destroyed.
struct FrameGuard {
  std::vector<char>& flags;
  int index;
  ~FrameGuard() { flags[index] = 1; }
};

}  // namespace

// Many owners, stopped by destruction, deactivation and by another routine mid-frame: a stopped
// routine never runs again, its frame goes at once, and the others run on in their order.
TEST(Routine, StoppedRoutinesOfManyOwnersNeverRunAgain) {
  constexpr int kHosts = 200;
  // Declared before the world: the routines still running when it goes write into them.
  std::vector<int> ticks(kHosts, 0);
  std::vector<int> order;
  std::vector<char> frameGone(kHosts, 0);
  World world;
  std::vector<GameObject*> objects;
  std::vector<Host*> hosts;
  auto loop = [&](int i) -> Routine {
    FrameGuard guard{frameGone, i};
    for (;;) {
      ++ticks[i];
      order.push_back(i);
      co_await NextFrame{};
    }
  };
  for (int i = 0; i < kHosts; ++i) {
    objects.push_back(world.createObject("h" + std::to_string(i)));
    hosts.push_back(objects.back()->addComponent<Host>());
    hosts.back()->startRoutine(loop(i));
  }
  world.frame(0.016f);
  for (int i = 0; i < kHosts; i += 2)
    world.destroy(objects[i]);
  world.frame(0.016f);  // the destroyed ones are torn down at the frame's end
  for (int i = 0; i < kHosts; i += 2)
    EXPECT_TRUE(frameGone[i]) << i;
  for (int i = 1; i < kHosts; i += 4)
    objects[i]->setActive(false);
  for (int i = 1; i < kHosts; i += 4)
    EXPECT_TRUE(frameGone[i]) << i;
  const std::vector<int> stoppedAt = ticks;
  order.clear();
  for (int f = 0; f < 3; ++f)
    world.frame(0.016f);
  std::vector<int> expected;
  for (int f = 0; f < 3; ++f)
    for (int i = 3; i < kHosts; i += 4)
      expected.push_back(i);
  EXPECT_EQ(order, expected);
  for (int i = 0; i < kHosts; ++i) {
    if (i % 4 == 3) {
      EXPECT_EQ(ticks[i], stoppedAt[i] + 3) << i;
    } else {
      EXPECT_EQ(ticks[i], stoppedAt[i]) << i;
      EXPECT_TRUE(frameGone[i]) << i;
    }
  }
  EXPECT_EQ(world.routines().count(), static_cast<std::size_t>(kHosts / 4));

  // A routine that stops a later owner's routines keeps them from running in the same frame.
  Host* killer = world.createObject("killer")->addComponent<Host>();
  Host* victim = world.createObject("victim")->addComponent<Host>();
  int victimTicks = 0;
  auto stopVictim = [&]() -> Routine {
    co_await NextFrame{};
    victim->stopAllRoutines();
  };
  auto victimLoop = [&]() -> Routine {
    for (;;) {
      ++victimTicks;
      co_await NextFrame{};
    }
  };
  killer->startRoutine(stopVictim());
  const RoutineId victimId = victim->startRoutine(victimLoop());
  world.frame(0.016f);
  world.frame(0.016f);
  EXPECT_EQ(victimTicks, 1);  // its start only
  EXPECT_FALSE(victim->isRoutineRunning(victimId));
}

// Two owners' routines, interleaved, ending every way: one finishes by itself, one is stopped by its
// id, one stops its own owner's routines from inside (a later one of that owner then never runs
// that frame); stopping all of one owner leaves the other's running, and an owner can start again.
TEST(Routine, StoppingOneOwnersRoutinesLeavesTheOthers) {
  World world;
  Host* a = world.createObject("a")->addComponent<Host>();
  Host* b = world.createObject("b")->addComponent<Host>();
  std::vector<std::string> ran;
  auto loop = [&](std::string name) -> Routine {
    for (;;) {
      ran.push_back(name);
      co_await NextFrame{};
    }
  };
  auto once = [&](std::string name) -> Routine {
    co_await NextFrame{};
    ran.push_back(name);
  };
  auto stopsItsOwner = [&](Host* owner) -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
    ran.push_back("stopper");
    owner->stopAllRoutines();
    ran.push_back("on to its wait");  // a stopped routine runs on to its next wait, no further
    co_await NextFrame{};
    ran.push_back("never");
  };
  a->startRoutine(loop("a1"));
  const RoutineId a2 = a->startRoutine(loop("a2"));
  b->startRoutine(loop("b1"));
  a->startRoutine(once("a-once"));
  b->startRoutine(stopsItsOwner(b));
  a->startRoutine(loop("a3"));
  b->startRoutine(loop("b2"));
  ran.clear();

  world.frame(0.016f);  // a-once ends
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "b1", "a-once", "a3", "b2"}));
  ran.clear();
  a->stopRoutine(a2);
  EXPECT_FALSE(a->isRoutineRunning(a2));
  world.frame(0.016f);  // b's routines stop from inside: b1 ran before the stopper, b2 does not
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "stopper", "on to its wait", "a3"}));
  ran.clear();
  world.frame(0.016f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a3"}));
  EXPECT_EQ(world.routines().count(), 2u);

  a->stopAllRoutines();
  b->startRoutine(loop("b3"));
  ran.clear();
  world.frame(0.016f);
  EXPECT_EQ(ran, (std::vector<std::string>{"b3"}));
  EXPECT_EQ(world.routines().count(), 1u);
}

// Ids of stopped routines are never taken for new ones: stopping by an old id (its routine long
// gone, many started and stopped since) stops nothing, and tells of nothing running.
TEST(Routine, AStoppedRoutinesIdNeverReachesALaterRoutine) {
  World world;
  Host* h = world.createObject("h")->addComponent<Host>();
  int ticks = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  std::vector<RoutineId> old;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 100; ++i)
      old.push_back(h->startRoutine(loop()));
    h->stopAllRoutines();
    world.frame(0.016f);
  }
  std::vector<RoutineId> live;
  for (int i = 0; i < 100; ++i)
    live.push_back(h->startRoutine(loop()));
  for (RoutineId id : old) {
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(h->isRoutineRunning(id));
    h->stopRoutine(id);
    EXPECT_EQ(std::count(live.begin(), live.end(), id), 0);
  }
  for (RoutineId id : live)
    EXPECT_TRUE(h->isRoutineRunning(id));
  ticks = 0;
  world.frame(0.016f);
  EXPECT_EQ(ticks, 100);
}

// A wait's condition, checked between routines, may stop most of the routines after it (enough
// that they would be swept away on the spot): none of them runs again, and those before go on.
TEST(Routine, AConditionThatStopsLaterRoutinesLeavesThemStopped) {
  World world;
  Host* before = world.createObject("before")->addComponent<Host>();
  Host* watcher = world.createObject("watcher")->addComponent<Host>();
  std::vector<Host*> later;
  for (int i = 0; i < 60; ++i)
    later.push_back(world.createObject("later" + std::to_string(i))->addComponent<Host>());
  int beforeTicks = 0, laterTicks = 0;
  bool stop = false, watched = false;
  auto loop = [](int& ticks) -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  auto watch = [&]() -> Routine {
    WaitUntil untilStop{[&] {
      if (!stop) return false;
      for (Host* h : later)
        h->stopAllRoutines();
      return true;
    }};
    co_await untilStop;
    watched = true;
  };
  before->startRoutine(loop(beforeTicks));
  watcher->startRoutine(watch());
  for (Host* h : later) {
    h->startRoutine(loop(laterTicks));
    h->startRoutine(loop(laterTicks));
  }
  world.frame(0.016f);
  EXPECT_EQ(laterTicks, 240);
  stop = true;
  world.frame(0.016f);
  EXPECT_TRUE(watched);
  EXPECT_EQ(laterTicks, 240);
  EXPECT_EQ(beforeTicks, 3);
  world.frame(0.016f);
  EXPECT_EQ(laterTicks, 240);
  EXPECT_EQ(beforeTicks, 4);
  EXPECT_EQ(world.routines().count(), 1u);
}

namespace {

/// Stops the routines of the hosts it is given when the routine frame that holds it goes.
struct StopsOthers {
  std::vector<Host*>& hosts;
  ~StopsOthers() {
    for (Host* h : hosts)
      h->stopAllRoutines();
  }
};

}  // namespace

// A routine stopped from outside whose frame, as it goes, stops enough other routines that they
// are swept away at once: the stopped routine's frame goes once, and every routine stopped so
// never runs again.
TEST(Routine, AFrameThatStopsOthersAsItGoesIsDestroyedOnce) {
  World world;
  Host* first = world.createObject("first")->addComponent<Host>();
  std::vector<Host*> others;
  for (int i = 0; i < 40; ++i)
    others.push_back(world.createObject("o" + std::to_string(i))->addComponent<Host>());
  Host* last = world.createObject("last")->addComponent<Host>();
  int frames = 0, othersTicks = 0, lastTicks = 0;
  auto guarded = [&]() -> Routine {
    StopsOthers stopper{others};
    ++frames;
    for (;;)
      co_await NextFrame{};
  };
  auto loop = [](int& ticks) -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  first->startRoutine(guarded());
  for (Host* h : others)
    h->startRoutine(loop(othersTicks));
  last->startRoutine(loop(lastTicks));
  world.frame(0.016f);
  EXPECT_EQ(othersTicks, 80);
  first->stopAllRoutines();
  world.frame(0.016f);
  world.frame(0.016f);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(othersTicks, 80);
  EXPECT_EQ(lastTicks, 4);
  EXPECT_EQ(world.routines().count(), 1u);
}
