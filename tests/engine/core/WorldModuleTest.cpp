#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Modules that each make the next one the first time a hook runs, as a collision callback or a
// click handler may when it creates the first object needing another module.
template <int N>
struct Chained : WorldModule {
  explicit Chained(World&) {}
  int hooks = 0;
  void touch(World& world) {
    ++hooks;
    if constexpr (N < 6) world.module<Chained<N + 1>>();
  }
  void frameStart(World& w) override { touch(w); }
  void fixedStep(World& w, float) override { touch(w); }
  void afterUpdate(World& w) override { touch(w); }
  void lateFrame(World& w) override { touch(w); }
  void endFrame(World& w) override { touch(w); }
};

struct Bystander : WorldModule {
  explicit Bystander(World&) {}
  int hooks = 0;
  void frameStart(World&) override { ++hooks; }
};

}  // namespace

TEST(WorldModuleTest, AModuleMadeInsideAnotherModulesHookIsSafeAndGetsItsHooks) {
  World world;
  world.module<Chained<1>>();
  world.module<Bystander>();  // after the first: the list grows while the hooks walk past it
  world.frame(world.time().fixedDeltaTime);
  world.frame(world.time().fixedDeltaTime);
  ASSERT_NE(world.findModule<Chained<6>>(), nullptr);
  EXPECT_GT(world.findModule<Chained<6>>()->hooks, 0);
  EXPECT_EQ(world.findModule<Bystander>()->hooks, 2);
}
