/*
 * Checks the penguin's state table, animator flags, speeds and path following in a bare world with
 * an L-shaped mesh and no board. The fixture bakes the mesh, and penguin() builds a walker on it
 * with known base speeds. Tests enter a state, which sets the agent's speed and the state's time
 * limit, then give a target and step frames of 1/60 s. Arrival is polled through isMoveEnd, which
 * also answers true when the state's time has run out.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/layout/PenguinModel.h"
#include "board/world/Penguin.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "support/GameHarness.h"
#include "support/NavNetworks.h"

namespace {

using S = Penguin::State;
constexpr float kDt = 1.0f / 60;

class PenguinTest : public testing::Test {
 protected:
  PenguinTest() {
    engine::Log::setCapture(true);
    engine::Log::clearCaptured();
    // Frame and fixed step are the same length, so a frame carries one fixed step's worth of time.
    world.time().fixedDeltaTime = kDt;
    EXPECT_TRUE(
        world.module<engine::Navigation>().bakeGeometry(0, navtest::railSettings(), navtest::lNetwork()).ok);
    root = world.createObject("root");
  }
  ~PenguinTest() override { engine::Log::setCapture(false); }
  // A penguin at a point on the L network, made at the given scale.
  Penguin* penguin(glm::vec3 at = {2, 0, 0}, float scale = 1, int surface = 0) {
    // Scale has to be set before speedHosei below, because the correction depends on it.
    engine::GameObject* g = PenguinModel::build(root, "penguin", surface);
    g->transform().setLocalScale(scale);
    g->transform().setPosition(at);
    Penguin* p = g->getComponent<Penguin>();
    // The creation step ran with the model's own scale: run it as the scene's object would.
    p->walkSpeed = 1, p->runSpeed = 3, p->walkAcceleration = 1, p->runAcceleration = 10;
    // The four base values are written first because this call multiplies what it finds; otherwise
    // the creation step's result would be scaled again.
    p->speedHosei();
    return p;
  }
  // Collects every parameter that is on, not just the expected ones, so a flag left over from the
  // previous state makes the comparison fail.
  std::set<std::string> onParameters(const Penguin& p) {
    std::set<std::string> on;
    for (const std::string& name : Penguin::parameterNames())
      if (p.animator->getBool(name)) on.insert(name);
    return on;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.frame(kDt);
  }

  engine::World world;
  engine::GameObject* root = nullptr;
};

TEST_F(PenguinTest, TheTableHasOneRowPerStateAndTheAnimatorOneParameterEach) {
  EXPECT_EQ(Penguin::parameterNames().size(), 84u);
  EXPECT_EQ(Penguin::parameterNames().front(), "ShuppatsuShinkou");
  EXPECT_EQ(Penguin::parameterNames()[1], "Keirei");
  EXPECT_EQ(Penguin::parameterNames().back(), "Taberu");
  // Row i must describe the state whose value is i, since lookup goes by the enum's number. A
  // state added in one place only would shift the rows after it.
  for (int32_t i = 0; i < Penguin::STATE_NUM; ++i)
    EXPECT_EQ(static_cast<int32_t>(Penguin::stateData(static_cast<S>(i)).state), i);
  // A negative index means that the controller has no such parameter.
  for (const std::string& name : Penguin::parameterNames())
    EXPECT_GE(PenguinModel::controller()->parameterIndex(name), 0) << name;
}

TEST_F(PenguinTest, EnteringAStateSetsItsAnimationDurationAndMovement) {
  Penguin* p = penguin();
  // Walk and run get different values, so the agent's speed tells which pair a state took.
  // Standing states take speed 0 and acceleration 100 instead.
  p->walkSpeed = 2, p->runSpeed = 6, p->sliderSpeed = 6;
  p->walkAcceleration = 2, p->runAcceleration = 20, p->sliderAcceleration = 20;
  struct Case {
    S state;
    std::set<std::string> on;
    float timeMax;
    float speed, acceleration;
  } cases[] = {
      {S::Keirei, {"ShuppatsuShinkou", "Keirei"}, 60, 0, 100},
      {S::Aruku, {"Aruku"}, 60, 2, 2},
      {S::HeishiWork, {"HeishiWork"}, 60, 2, 2},
      {S::Hashiru, {"Hashiru"}, 60, 6, 20},
      {S::SnowBoard, {"SnowBoard"}, 60, 6, 20},
      {S::Slider, {"Slider"}, 60, 6, 20},
      {S::Korobu, {"Hashiru", "Korobu"}, 10, 0, 100},
      {S::Butsukaru, {"Hashiru", "Butsukaru"}, 60, 0, 100},
      {S::Oide, {"Oide", "ChairSit"}, 60, 0, 100},
      {S::ItemHakken, {"ItemHakken"}, 1, 0, 100},
      {S::ItemGet, {"ItemGet"}, 2, 0, 100},
      {S::Suwaru, {"Suwaru"}, 10.1f, 0, 100},
      {S::Taberu, {"Taberu"}, 60, 0, 100},
  };
  // All rows run on one penguin in sequence, so each also checks that the row before it was
  // cleared away. Korobu, for example, turns Hashiru on as well, and the next row must find it
  // off.
  for (const Case& c : cases) {
    SCOPED_TRACE(Penguin::stateData(c.state).parameter);
    // A non-zero time, so that the check for 0 proves the reset.
    p->stateTime = 5;
    p->setState(c.state);
    EXPECT_EQ(p->state, c.state);
    EXPECT_EQ(p->stateTime, 0);
    EXPECT_EQ(onParameters(*p), c.on);
    EXPECT_FLOAT_EQ(p->stateTimeMax, c.timeMax);
    EXPECT_FLOAT_EQ(p->navMeshAgent->speed(), c.speed);
    EXPECT_FLOAT_EQ(p->navMeshAgent->acceleration(), c.acceleration);
  }
  // Idle stands outside the table because its time limit varies between 2 and 10 seconds and it
  // turns no parameter on.
  p->setState(S::Idle);
  EXPECT_TRUE(onParameters(*p).empty());
  EXPECT_GE(p->stateTimeMax, 2);
  EXPECT_LE(p->stateTimeMax, 10);
}

TEST_F(PenguinTest, SideEffectsOfSittingAndSpotting) {
  Penguin* p = penguin();
  engine::GameObject* mark = world.createObject("hakken", &p->gameObject());
  p->hakken = engine::Ref<engine::GameObject>(mark);
  p->nextPointIntervalTime = 3;
  p->setState(S::Suwaru);
  // Sitting takes its own 10.1 s off the interval timer: 3 - 10.1 = -7.1. The next point is thus
  // put off by the time spent sitting.
  EXPECT_NEAR(p->nextPointIntervalTime, -7.1f, 1e-5f);
  p->setState(S::ItemHakken);
  EXPECT_TRUE(mark->activeSelf());
  p->setState(S::Aruku);
  EXPECT_FALSE(mark->activeSelf());
  // Each action enters its own state; switchPush the switch-pushing one.
  p->chairDrink();
  EXPECT_EQ(p->state, S::ChairDrink);
  p->stateStop();
  EXPECT_EQ(p->state, S::StateStop);
  p->switchPush();
  EXPECT_EQ(p->state, S::Switchpush);
  p->idle();
  EXPECT_EQ(p->state, S::Idle);
}

TEST_F(PenguinTest, SpeedHoseiScalesWalkAndRunOnTopOfTheCurrentValues) {
  struct Case {
    float scale;
    int calls;
    float walk, run, walkAcc, runAcc;
  } cases[] = {
      {0.4f, 1, 2, 6, 2, 20},
      {0.4f, 2, 4, 12, 4, 40},
      {0.2f, 1, 1, 3, 1, 10},
      {0.1f, 1, 1, 3, 1, 10},
  };
  // From the base 1, 3, 1, 10 a scale of 0.4 doubles the values, and a second call doubles them
  // again to 4, 12, 4, 40. A scale of 0.1 gives the same as 0.2, so small penguins are not slowed.
  // The slider values stay at 6 and 20 in every row.
  for (const Case& c : cases) {
    Penguin* p = penguin({2, 0, 0}, c.scale);
    // Counts from 1 because penguin() has already made the first call.
    for (int i = 1; i < c.calls; ++i)
      p->speedHosei();
    EXPECT_FLOAT_EQ(p->walkSpeed, c.walk) << c.scale << " x" << c.calls;
    EXPECT_FLOAT_EQ(p->runSpeed, c.run);
    EXPECT_FLOAT_EQ(p->walkAcceleration, c.walkAcc);
    EXPECT_FLOAT_EQ(p->runAcceleration, c.runAcc);
    EXPECT_FLOAT_EQ(p->sliderSpeed, 6);
    EXPECT_FLOAT_EQ(p->sliderAcceleration, 20);
  }
}

TEST_F(PenguinTest, PathLengthAndArrival) {
  Penguin* p = penguin({2, 0, 0});
  p->setState(S::Hashiru);
  p->setTargetPosition({38, 0, 0});
  // Until a frame has worked the path out, the length is this constant and not 0, which would read
  // as an arrival.
  EXPECT_EQ(p->getPathRemainingDistance(), Penguin::REMAINING_DISTANCE_INIT) << "pending the frame it is set";
  frames(1);
  EXPECT_NEAR(p->getPathRemainingDistance(), 36, 1.0f);
  EXPECT_FALSE(p->isMoveEnd());
  int n = 0;
  // 2000 frames are about 33 s, well under the 60 s limit of Hashiru, so the walk can only end
  // here by distance.
  while (!p->isMoveEnd() && n < 2000)
    frames(1), ++n;
  EXPECT_LE(p->remainingDistance, 0.1f);
  EXPECT_LT(p->stateTime, p->stateTimeMax);
  // Standing on its destination the path has one corner or none left: either way it has arrived.
  EXPECT_TRUE(p->isMoveEnd());
  // A state that has run its time ends the walk wherever the penguin is.
  p->setState(S::Aruku);
  // After a single frame the penguin is still far from this corner, so only the time of 61 s
  // against a limit of 60 can end the walk.
  p->setTargetPosition({40, 0, 28});
  frames(1);
  p->stateTime = 61;
  EXPECT_TRUE(p->isMoveEnd());
}

TEST_F(PenguinTest, AWalkWithNoPathIsPutOnItsDestinationAfterAFewSeconds) {
  Penguin* p = penguin({2, 0, 0});
  p->setState(S::Aruku);
  p->setTargetPosition({20, 0, 60});  // far from any mesh: no path at all
  const int before = GameHarness::logCount("ペンギンの経路がありません");
  bool arrived = false;
  int n = 0;
  // n includes the frame that reports the arrival, so n * kDt is the time waited. The cap of 600
  // frames is 10 s.
  for (; n < 600 && !arrived; ++n) {
    frames(1);
    arrived = p->isMoveEnd();
  }
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(n * kDt, Penguin::NO_PATH_TIME_MAX, 0.1f);
  EXPECT_NEAR(glm::distance(p->transform().position(), glm::vec3(20, 0, 60)), 0, 0.5f);
  // One line in the log although isMoveEnd was asked every frame.
  EXPECT_EQ(GameHarness::logCount("ペンギンの経路がありません"), before + 1);
  // Without an agent the length is unknown and nothing is recovered.
  Penguin* still = penguin({2, 0, 0}, 1, -1);
  EXPECT_EQ(still->getPathRemainingDistance(), Penguin::REMAINING_DISTANCE_INIT);
  EXPECT_FALSE(still->isMoveEnd());
}

}  // namespace
