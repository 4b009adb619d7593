/*
 * Walks agents over a small baked network and checks how they plan, steer, brake, turn and
 * recover. The fixture bakes surface 0 for each test, so agents can be placed at once. Setting a
 * destination only asks for a path; the next world frame plans it and moves the agent. The agent
 * keeps a position of its own beside that of its object, and several tests depend on when the two
 * are brought together. Tests that provoke warnings switch on the global log capture and must
 * switch it off again.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "support/NavNetworks.h"

namespace {

using engine::NavPathStatus;
// One frame and one fixed step have the same length, so the expected speeds and distances can be
// worked out per frame.
constexpr float kDt = 1.0f / 60;
// Stands for "no distance known". It also serves as the start value of a running minimum below, so
// it must not be less than a real distance.
constexpr float kUnknown = engine::kNavUnknownDistance;

// gtest builds a new fixture for each test, so agents, time and meshes don't carry over.
class NavMeshAgentTest : public testing::Test {
 protected:
  NavMeshAgentTest() {
    world.time().fixedDeltaTime = kDt;
    bake();
  }
  // A void method of its own because gtest's ASSERT macros can't be used directly in a
  // constructor. Tests call it again to replace the mesh under agents that are already walking.
  void bake() { ASSERT_TRUE(nav.bakeGeometry(0, navtest::railSettings(), navtest::lNetwork()).ok); }
  // The position is set before the component is added, since the agent looks for the mesh around
  // its object when it is enabled. The object belongs to the world; the returned pointer is valid
  // until the object is destroyed.
  engine::NavMeshAgent* agentAt(glm::vec3 at, float speed = 3.5f, float acceleration = 8) {
    engine::GameObject* g = world.createObject("agent");
    g->transform().setPosition(at);
    auto* a = g->addComponent<engine::NavMeshAgent>();
    a->setSpeed(speed);
    a->setAcceleration(acceleration);
    return a;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      world.frame(kDt);
  }
  // Runs frames until the agent stands still with a settled path (at most `limit` frames).
  int runToRest(engine::NavMeshAgent* a, int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      world.frame(kDt);
      // Tested after a frame has run, so an agent that hasn't started yet isn't taken for one that
      // has arrived. Returns the number of frames used, or the limit if it never came to rest.
      if (!a->pathPending() && glm::length(a->velocity()) == 0) return i + 1;
    }
    return limit;
  }
  static glm::vec3 pos(engine::NavMeshAgent* a) { return a->transform().position(); }

  // Must stay declared before nav, whose initializer takes the module out of this world.
  engine::World world;
  engine::Navigation& nav = world.module<engine::Navigation>();
};

TEST_F(NavMeshAgentTest, PathIsPendingOnlyOnTheFrameTheDestinationIsSet) {
  auto* a = agentAt({2, 0, 0});
  ASSERT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->setDestination({40, 0, 20}));
  EXPECT_TRUE(a->pathPending());
  EXPECT_FALSE(a->hasPath());
  EXPECT_TRUE(a->pathCorners().empty());
  EXPECT_EQ(a->remainingDistance(), kUnknown);
  frames(1);
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  // At least the start, the bend and the end.
  ASSERT_GE(a->pathCorners().size(), 3u);
  // The corner list starts where the agent stands and runs to the destination.
  EXPECT_NEAR(glm::distance(a->pathCorners().front(), a->position()), 0, 1e-4f);
  EXPECT_NEAR(a->pathCorners().back().z, 20, 1e-3f);
  float sum = 0;
  for (std::size_t i = 1; i < a->pathCorners().size(); ++i)
    sum += glm::distance(a->pathCorners()[i - 1], a->pathCorners()[i]);
  EXPECT_FLOAT_EQ(a->remainingDistance(), sum);
  // Along the two arms the way is 38 + 20 = 58, a little less with the bend cut. The straight line
  // would be about 43, so 55 proves that the path goes round.
  EXPECT_GT(sum, 55);
}

// Each case brings a new agent into one state and checks the reported length against a range.
// Equal bounds, as with kUnknown twice, demand that exact value.
TEST_F(NavMeshAgentTest, PathLengthFollowsTheRule) {
  struct Case {
    const char* what;
    std::function<void(engine::NavMeshAgent*)> setUp;
    NavPathStatus status;
    float minLength, maxLength;
  };
  const Case cases[] = {
      {"no destination yet", [](auto*) {}, NavPathStatus::Invalid, kUnknown, kUnknown},
      {"pending, set this frame",
       [](auto* a) {
         a->setDestination({30, 0, 0});
       },
       NavPathStatus::Invalid, kUnknown, kUnknown},
      {"destination off the mesh",
       [this](auto* a) {
         a->setDestination({20, 0, 15});
         frames(1);
       },
       NavPathStatus::Invalid, kUnknown, kUnknown},
      {"partial counts as complete",
       [this](auto* a) {
         // The mesh ends before x = 70. The distance runs to the end of the part that can be
         // walked, 36 to 39 from x = 2, and not the 68 to the point asked for.
         a->setDestination({70, 0, 0});
         frames(1);
       },
       NavPathStatus::Partial, 36, 39},
      {"arrived: one corner, zero",
       [this](auto* a) {
         a->setDestination({6, 0, 0});
         runToRest(a);
       },
       NavPathStatus::Complete, 0, 0},
      {"reset",
       [this](auto* a) {
         a->setDestination({30, 0, 0});
         frames(3);
         a->resetPath();
       },
       NavPathStatus::Invalid, kUnknown, kUnknown},
  };
  engine::Log::setCapture(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* a = agentAt({2, 0, 0});
    c.setUp(a);
    // While a path is pending the status in the table isn't compared, only the distance is.
    if (!a->pathPending()) {
      EXPECT_EQ(a->pathStatus(), c.status);
    }
    EXPECT_GE(a->remainingDistance(), c.minLength);
    EXPECT_LE(a->remainingDistance(), c.maxLength);
    // On arrival the corner list shrinks to a single point but isn't emptied, which tells
    // "arrived" from "no path".
    if (c.minLength == 0) {
      EXPECT_EQ(a->pathCorners().size(), 1u);
    }
    world.destroy(&a->gameObject());
    frames(1);
  }
  EXPECT_TRUE(engine::Log::capturedContains("no path to (20, 0, 15)"));
  engine::Log::setCapture(false);
}

TEST_F(NavMeshAgentTest, SpeedsUpByTheAccelerationFrameByFrame) {
  auto* a = agentAt({2, 0, 0}, 3, 6);
  a->setDestination({38, 0, 0});
  float x = pos(a).x;
  for (int k = 1; k <= 60; ++k) {
    frames(1);
    // Speed grows by 6 / 60 = 0.1 a frame and reaches the limit of 3 at frame 30. The position
    // moves by the new speed, not the old one: frame 1 already covers 0.1 / 60.
    const float speed = std::min(3.0f, 6.0f * k * kDt);
    EXPECT_NEAR(pos(a).x - x, speed * kDt, 1e-4f) << "frame " << k;
    EXPECT_NEAR(a->velocity().x, speed, 1e-3f) << "frame " << k;
    x = pos(a).x;
  }
}

// Starts 12 away from the destination, so a stopping distance of 1 should leave the agent at x =
// 13. From 3.5 at 8 it needs 3.5² / 16, about 0.77, to brake, and must begin that far ahead of the
// stopping point.
TEST_F(NavMeshAgentTest, BrakesToStopAtTheStoppingDistance) {
  struct Case {
    float speed, acceleration, stoppingDistance;
  };
  // The pairs with 1000 can change speed by about 16.7 in a frame, more than their top speed of
  // 15, so they start and stop within single frames of up to 0.25. That is where overshooting
  // would show.
  const Case cases[] = {{3.5f, 8, 0}, {3.5f, 8, 1}, {15, 1000, 0}, {15, 1000, 5}, {1, 1, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " stop " << c.stoppingDistance);
    auto* a = agentAt({2, 0, 0}, c.speed, c.acceleration);
    a->setStoppingDistance(c.stoppingDistance);
    a->setDestination({14, 0, 0});
    float last = 0, least = kUnknown;
    // The first two frames run whatever the velocity, so standing still at the start doesn't end
    // the loop. The cap of 3000 keeps an agent that never stops from hanging the test.
    for (int i = 0; i < 3000 && (i < 2 || glm::length(a->velocity()) > 0); ++i) {
      frames(1);
      const float v = glm::length(a->velocity());
      // Speed changes by the acceleration at most (a tenth more on the last, clamped step).
      EXPECT_LE(std::abs(v - last), c.acceleration * kDt * 1.1f + 1e-3f) << "frame " << i;
      EXPECT_LE(v, c.speed + 1e-4f);
      last = v;
      least = std::min(least, a->remainingDistance());
    }
    EXPECT_NEAR(a->remainingDistance(), c.stoppingDistance, 1e-3f);
    EXPECT_GE(least, c.stoppingDistance - 1e-3f);  // never past the stopping point
    // Once stopped it must stay there, neither creeping on nor swinging back.
    frames(10);
    EXPECT_NEAR(a->remainingDistance(), c.stoppingDistance, 1e-3f);
    world.destroy(&a->gameObject());
  }
}

TEST_F(NavMeshAgentTest, StopSettingKeepsTheDestinationAndStandsStill) {
  auto* a = agentAt({2, 0, 0}, 1, 1);
  a->setDestination({30, 0, 0});
  frames(120);
  a->setSpeed(0);
  // Braking uses the acceleration too: 100 / 60 is about 1.67 a frame, more than the speed of 1,
  // so the agent is at rest well within the two frames before its place is noted.
  a->setAcceleration(100);
  frames(2);
  const glm::vec3 held = pos(a);
  frames(30);
  // Exact on purpose: at speed 0 even a tiny drift per frame is wrong.
  EXPECT_EQ(pos(a), held);
  EXPECT_TRUE(a->hasPath());
  EXPECT_NEAR(a->remainingDistance(), 30 - held.x, 1e-3f);
  EXPECT_EQ(a->destination(), glm::vec3(30, 0, 0));
}

TEST_F(NavMeshAgentTest, FollowsTheCornersRoundTheBendToTheEnd) {
  // Moves up to 0.25 a frame, so it has to carry the rest of a step round a corner and shorten the
  // last one to end on the point.
  auto* a = agentAt({2, 0, 0}, 15, 1000);
  a->setDestination({40, 0, 28});
  runToRest(a);
  EXPECT_NEAR(pos(a).x, 40, 1e-3f);
  EXPECT_NEAR(pos(a).z, 28, 1e-3f);
  EXPECT_EQ(a->remainingDistance(), 0);
  EXPECT_TRUE(nav.nearestPoint(0, pos(a)));
}

TEST_F(NavMeshAgentTest, WarpJumpsAndClearsThePath) {
  auto* a = agentAt({2, 0, 0});
  a->setDestination({30, 0, 0});
  frames(10);
  a->setUpdatePosition(false);
  // The target is half a unit above the mesh; the agent is put down on the surface, hence a height
  // near 0 below.
  EXPECT_TRUE(a->warp({40, 0.5f, 20}));
  // The object jumps too, whatever updatePosition says.
  EXPECT_NEAR(pos(a).x, 40, 1e-3f);
  EXPECT_NEAR(pos(a).y, 0, 0.11f);
  EXPECT_NEAR(pos(a).z, 20, 1e-3f);
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->remainingDistance(), kUnknown);
  // More frames prove that the old destination was dropped and isn't planned again from the new
  // place.
  frames(5);
  EXPECT_NEAR(a->position().z, 20, 1e-3f);
  EXPECT_EQ(a->velocity(), glm::vec3(0));
}

TEST_F(NavMeshAgentTest, WarpOffTheMeshPutsTheObjectThereAndWaits) {
  engine::Log::setCapture(true);
  auto* a = agentAt({2, 0, 0});
  // False means that no mesh was found there, not that nothing happened: the object has moved all
  // the same.
  EXPECT_FALSE(a->warp({20, 0, 15}));
  EXPECT_EQ(pos(a), glm::vec3(20, 0, 15));
  EXPECT_FALSE(a->isOnNavMesh());
  a->setDestination({30, 0, 0});
  frames(1);
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
  EXPECT_EQ(a->remainingDistance(), kUnknown);
  EXPECT_EQ(pos(a), glm::vec3(20, 0, 15));
  EXPECT_TRUE(engine::Log::capturedContains("off the navigation mesh"));
  // Back on the mesh, the kept destination is planned again.
  a->transform().setPosition({10, 0, 0});
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_NEAR(a->remainingDistance(), 30 - pos(a).x, 1e-3f);
  engine::Log::setCapture(false);
}

TEST_F(NavMeshAgentTest, ResetPathStopsTheAgentWhereItIs) {
  auto* a = agentAt({2, 0, 0});
  a->setDestination({30, 0, 0});
  frames(30);
  a->resetPath();
  // Noted right after the reset, when the agent was at its full 3.5. If it braked at its
  // acceleration instead of stopping dead, it would glide on from here and the exact comparison
  // would fail.
  const glm::vec3 held = pos(a);
  frames(30);
  EXPECT_EQ(pos(a), held);
  EXPECT_EQ(a->velocity(), glm::vec3(0));
  EXPECT_FALSE(a->hasPath());
}

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheObjectUntilSwitchedOn) {
  auto* a = agentAt({2, 0, 0});
  a->setUpdatePosition(false);
  a->setDestination({30, 0, 0});
  frames(60);
  EXPECT_EQ(pos(a), glm::vec3(2, 0, 0));
  // The agent walks on alone: in one second at 3.5 with acceleration 8 it covers about 2.7, which
  // takes it from 2 to roughly 4.7.
  EXPECT_GT(a->position().x, 3);
  // Moving the object by hand meanwhile does not move the agent.
  a->transform().setPosition({2, 10, 0});
  frames(1);
  EXPECT_GT(a->position().x, 3);
  // Switching it back on brings the object to the agent, not the agent to the object; the height
  // of 10 set by hand is lost.
  a->setUpdatePosition(true);
  frames(1);
  EXPECT_NEAR(glm::distance(pos(a), a->position()), 0, 1e-5f);
}

TEST_F(NavMeshAgentTest, AnObjectMovedByHandTakesItsAgentAlong) {
  auto* a = agentAt({2, 0, 0}, 15, 1000);
  a->setDestination({40, 0, 28});
  frames(2);
  // With updatePosition on, a move by hand counts as the agent's new place. The path is planned
  // again from z = 20, which leaves 8 to z = 28, less what the same frame already walked.
  a->transform().setPosition({40, 0, 20});
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(a->remainingDistance(), 8);
  EXPECT_GT(pos(a).z, 20);
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsWayAtTheAngularSpeed) {
  auto* a = agentAt({2, 0, 0}, 1, 1000);
  a->setAngularSpeed(90);
  a->setDestination({30, 0, 0});  // along +x: yaw 90 from the start's 0
  frames(30);
  // 30 frames at 90 degrees a second make 45; the tolerance allows for one frame's turn of 1.5
  // more or less.
  EXPECT_NEAR(a->transform().eulerAngles().y, 45, 1.6f);
  frames(36);
  // After 66 frames the turn would have reached 99, so this also checks that it ends at the wanted
  // heading instead of swinging past.
  EXPECT_NEAR(a->transform().eulerAngles().y, 90, 1e-2f);
}

TEST_F(NavMeshAgentTest, RotationSettings) {
  struct Case {
    bool updateRotation, updateUpAxis;
    float yaw, tilt;  // after a second of turning towards +x from a 10° forward tilt
  };
  // The up-axis setting counts only while the agent turns its object: with rotation off, the third
  // case keeps yaw 0 and its tilt of 10 although the up axis is on.
  const Case cases[] = {{true, true, 90, 0}, {true, false, 90, 10}, {false, true, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.updateRotation << c.updateUpAxis);
    auto* a = agentAt({2, 0, 0}, 1, 1000);
    a->transform().setEulerAngles({10, 0, 0});
    a->setUpdateRotation(c.updateRotation);
    a->setUpdateUpAxis(c.updateUpAxis);
    a->setAngularSpeed(360);
    a->setDestination({30, 0, 0});
    frames(60);
    // Yaw and tilt are taken from the forward vector, as Euler angles can describe one rotation in
    // more than one way. A forward tilt points the vector down, hence the minus before f.y.
    const glm::vec3 f = a->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), c.yaw, 0.05f);
    EXPECT_NEAR(glm::degrees(std::asin(-f.y)), c.tilt, 0.05f);
    world.destroy(&a->gameObject());
    frames(1);
  }
}

TEST_F(NavMeshAgentTest, DisablingDropsThePathAndEnablingPlacesTheAgentAgain) {
  engine::Log::setCapture(true);
  auto* a = agentAt({2, 0, 0});
  a->setDestination({30, 0, 0});
  frames(30);
  a->setEnabled(false);
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(a->setDestination({20, 0, 0}));
  EXPECT_FALSE(a->warp({20, 0, 0}));
  EXPECT_TRUE(engine::Log::capturedContains("is not active"));
  EXPECT_EQ(nav.agents().size(), 0u);
  // Raised away while off, then back: enabling places it where its object is.
  a->transform().setPosition({10, 1000, 0});
  a->transform().setPosition({10, 0, 0});
  a->setEnabled(true);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_NEAR(a->position().x, 10, 1e-3f);
  EXPECT_FALSE(a->hasPath());
  // Deactivating the object must take the agent off the list just as disabling the component did.
  a->gameObject().setActive(false);
  EXPECT_EQ(nav.agents().size(), 0u);
  engine::Log::setCapture(false);
}

// Steers its object's agent from its own enable step.
class Steerer : public engine::Component {
  ENGINE_COMPONENT(Steerer)
 public:
  // Keeps the answer of setDestination, so the test can see it after the enable step is over.
  bool accepted = false;

 protected:
  void onEnable() override {
    // Needs an agent on the same object by the time this one is enabled.
    accepted = gameObject().getComponent<engine::NavMeshAgent>()->setDestination({30, 0, 0});
  }
};

TEST_F(NavMeshAgentTest, AnotherComponentMaySteerTheAgentFromItsEnableStepFirst) {
  engine::GameObject* g = world.createObject("agent");
  g->transform().setPosition({2, 0, 0});
  // While the object is inactive no enable step runs, so both components exist before either is
  // enabled. Steerer is added first and so calls an agent that hasn't had its own enable step.
  g->setActive(false);
  auto* steerer = g->addComponent<Steerer>();
  auto* a = g->addComponent<engine::NavMeshAgent>();
  g->setActive(true);
  EXPECT_TRUE(steerer->accepted);
  // Being steered early and then enabled must not put the agent on the list twice.
  EXPECT_EQ(nav.agents().size(), 1u);
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_NEAR(a->pathCorners().back().x, 30, 1e-3f);
}

TEST_F(NavMeshAgentTest, ACopiedAgentRegistersAnewWithTheSettingsOnly) {
  auto* a = agentAt({2, 0, 0}, 7, 9);
  a->setStoppingDistance(0.5f);
  a->setDestination({30, 0, 0});
  frames(5);
  engine::GameObject* copy = world.instantiate(a->gameObject());
  auto* b = copy->getComponent<engine::NavMeshAgent>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(nav.agents().size(), 2u);
  EXPECT_EQ(b->speed(), 7);
  EXPECT_EQ(b->acceleration(), 9);
  EXPECT_EQ(b->stoppingDistance(), 0.5f);
  EXPECT_FALSE(b->hasPath());
  EXPECT_TRUE(b->isOnNavMesh());
  b->setDestination({10, 0, 0});
  runToRest(b);
  // The copy's own destination is 10 and the copied stopping distance 0.5, so it rests at 9.5. The
  // original's path to 30 plays no part.
  EXPECT_NEAR(b->position().x, 9.5f, 1e-3f);
}

TEST_F(NavMeshAgentTest, ARebakePlansTheKeptDestinationAgain) {
  auto* a = agentAt({2, 0, 0});
  a->setDestination({40, 0, 20});
  frames(30);
  // The new plan starts from where the agent has walked to, so the distance after the rebake must
  // be below this one.
  const float before = a->remainingDistance();
  bake();
  EXPECT_TRUE(a->pathPending());
  EXPECT_EQ(a->remainingDistance(), kUnknown);
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(a->remainingDistance(), before);
}

TEST_F(NavMeshAgentTest, AnAgentWaitingForTheFirstBakeStartsOnceItExists) {
  // Removes the mesh that the fixture has baked, so the agent is created with nothing to stand on.
  nav.clear(0);
  engine::Log::setCapture(true);
  auto* a = agentAt({2, 0, 0});
  EXPECT_FALSE(a->isOnNavMesh());
  a->setDestination({30, 0, 0});
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
  EXPECT_EQ(a->remainingDistance(), kUnknown);
  // Nothing is set again after this: the agent must find the mesh and plan the destination it
  // kept, 28 away, by itself.
  bake();
  frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
  EXPECT_LT(a->remainingDistance(), 28.1f);
  engine::Log::setCapture(false);
}

TEST_F(NavMeshAgentTest, AvoidingAgentsKeepTheirRadiiApart) {
  struct Case {
    bool first, second;
    float firstMoves, secondMoves;  // how far each is pushed along x
  };
  // Both agents start on the same point and must end 1 apart. Two that avoid share the push, 0.5
  // each; one alone takes all of it, and an agent with avoidance off is never moved.
  const Case cases[] = {{true, true, -0.5f, 0.5f}, {true, false, -1, 0}, {false, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << c.second);
    auto* a = agentAt({10, 0, 0});
    auto* b = agentAt({10, 0, 0});
    a->setObstacleAvoidance(c.first);
    b->setObstacleAvoidance(c.second);
    frames(1);
    EXPECT_NEAR(a->position().x - 10, c.firstMoves, 1e-3f);
    EXPECT_NEAR(b->position().x - 10, c.secondMoves, 1e-3f);
    world.destroy(&a->gameObject());
    world.destroy(&b->gameObject());
    frames(1);
  }
}

TEST_F(NavMeshAgentTest, AgentsWalkOnlyTheirOwnSurface) {
  engine::NavGeometry other;
  // Lies at z = 50 and is baked as surface 3, apart from the fixture's network on surface 0, so a
  // point on one isn't on the other.
  other.addStrip({{0, 0, 50}, {20, 0, 50}}, 2);
  ASSERT_TRUE(nav.bakeGeometry(3, navtest::railSettings(), other).ok);
  auto* a = agentAt({2, 0, 50});
  EXPECT_FALSE(a->isOnNavMesh());
  // A new agent starts on surface 0, which has no mesh here. The change of surface is followed by
  // a frame before the agent is expected on the mesh.
  a->setSurface(3);
  frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
  a->setDestination({2, 0, 0});  // on surface 0 only
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
  a->setDestination({18, 0, 50});
  frames(1);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
}

}  // namespace
