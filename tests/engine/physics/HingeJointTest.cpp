/*
 * Swings a car on a hinge through fixed steps and checks the angle, distance and speed that
 * result. Each test builds its own World, gets bodies and joint from makeRig, steps, then changes
 * the limits or moves, copies or destroys bodies and steps again. The arm is 2 units long and the
 * limits are ±45 degrees, so a held car stays about 2 from the pivot and a hanging one reads about
 * -45.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::box;
using physics_test::steps;

namespace {

// A kinematic "engine" at `at` and a 1-unit "car" 2 units to its +x, hinged about z at the
// engine's centre, so gravity swings the car down (a negative turn about +z).
struct Rig {
  // Null when the rig is hinged to the world, so only tests that leave toWorld false may use it.
  Rigidbody* engine;
  Rigidbody* car;
  // Sits on the car's object, so it can still be read after the engine is destroyed.
  HingeJoint* hinge;
};

Rig makeRig(World& world, const glm::vec3& at, bool toWorld = false, GameObject* parent = nullptr) {
  Rig rig{};
  if (!toWorld) {
    rig.engine = box(world, "engine", at, glm::vec3(0.5f));
    rig.engine->setKinematic(true);
    if (parent) rig.engine->gameObject().setParent(parent);
  }
  // This level pose is angle 0: a 0/0 limit range later brings the car back to the engine's
  // height.
  rig.car = box(world, "car", at + glm::vec3(2, 0, 0));
  if (parent) rig.car->gameObject().setParent(parent);
  rig.hinge = rig.car->gameObject().addComponent<HingeJoint>();
  rig.hinge->setConnectedBody(rig.engine);
  // The anchor is in the car's own space. With the engine at {0, 5, 0} the car starts at {2, 5,
  // 0}, and -2 along x puts the pivot back on the engine.
  rig.hinge->setAnchor({-2, 0, 0});
  rig.hinge->setAxis({0, 0, 1});
  rig.hinge->setUseLimits(true);
  JointLimits limits;
  limits.min = -45;
  limits.max = 45;
  limits.softness = 0.8f;
  limits.relaxation = 0.9f;
  rig.hinge->setLimits(limits);
  return rig;
}

}  // namespace

TEST(HingeJointTest, LimitsSwitchAtRunTimeAndKeepTheirOtherSettings) {
  World world;
  Rig rig = makeRig(world, {0, 5, 0});
  steps(world, 150);
  EXPECT_NEAR(rig.hinge->angle(), -45, 2) << "the car hangs at its lower limit";
  const glm::vec3 hanging = rig.car->transform().position();
  // 2 · cos 45° = 1.41, so the car hangs near {1.41, 3.59}.
  EXPECT_NEAR(hanging.x, 2 * std::cos(glm::radians(45.0f)), 0.08f);
  EXPECT_NEAR(hanging.y, 5 - 2 * std::sin(glm::radians(45.0f)), 0.08f);

  rig.hinge->setLimitRange(0, 0);
  steps(world, 50);
  EXPECT_NEAR(rig.hinge->angle(), 0, 3)
      << "with 0/0 the car is pulled straight (the soft limit sags a little)";
  EXPECT_NEAR(rig.car->transform().position().y, 5, 0.12f);
  // setLimitRange may replace only min and max. These two are stored, not computed, so exact
  // equality holds.
  EXPECT_EQ(rig.hinge->limits().softness, 0.8f);
  EXPECT_EQ(rig.hinge->limits().relaxation, 0.9f);

  rig.hinge->setLimitRange(-45, 45);
  steps(world, 150);
  EXPECT_NEAR(rig.hinge->angle(), -45, 2) << "and bends again once the limits are back";

  rig.hinge->setUseLimits(false);
  // The car swings through the bottom and up again, so the lowest angle is tracked at each step;
  // the final one could be anywhere on the arc.
  float lowest = 0;
  for (int i = 0; i < 60; ++i) {
    steps(world, 1);
    lowest = std::min(lowest, rig.hinge->angle());
  }
  EXPECT_LT(lowest, -80) << "without limits it swings on down";
  EXPECT_NEAR(glm::distance(rig.car->transform().position(), glm::vec3(0, 5, 0)), 2, 0.05f)
      << "always at the arm's length from the anchor";
}

TEST(HingeJointTest, WithoutAConnectedBodyTheHingeHoldsToTheWorld) {
  World world;
  Rig rig = makeRig(world, {0, 5, 0}, true);
  steps(world, 150);
  EXPECT_NEAR(rig.hinge->angle(), -45, 2);
  EXPECT_NEAR(glm::distance(rig.car->transform().position(), glm::vec3(0, 5, 0)), 2, 0.05f);
}

TEST(HingeJointTest, TheCarFollowsTheMovingEngineAndFallsWhenItIsGone) {
  World world;
  Rig rig = makeRig(world, {0, 5, 0});
  steps(world, 100);
  for (int i = 0; i < 100; ++i) {
    rig.engine->transform().setPosition({i * 0.05f, 5, 0});
    steps(world, 1);
  }
  EXPECT_NEAR(glm::distance(rig.car->transform().position(), rig.engine->transform().position()), 2, 0.1f);
  // rig.engine points into the destroyed object from here on and must not be used again.
  world.destroyImmediate(&rig.engine->gameObject());
  const float y0 = rig.car->transform().position().y;
  const float v0 = rig.car->velocity().y;
  const int n = 50;
  const float dt = world.time().fixedDeltaTime;
  steps(world, n);
  // Velocity is updated before position in each step, which gives n(n + 1)/2 instead of n²/2. For
  // 50 steps the gravity part is 5.003 units, against 4.905 for ½gt², a gap well above the
  // tolerance.
  EXPECT_NEAR(rig.car->transform().position().y, y0 + n * dt * v0 - 9.81f * dt * dt * n * (n + 1) / 2, 0.01f)
      << "a hinge whose body is gone holds nothing: the car falls freely";
  EXPECT_EQ(rig.hinge->angle(), 0);
}

TEST(HingeJointTest, ACopiedRigHingesToItsOwnEngine) {
  World world;
  GameObject* train = world.createObject("train");
  makeRig(world, {0, 5, 0}, false, train);
  world.moveToTemplates(train);
  GameObject* first = world.instantiate(*train);
  GameObject* second = world.instantiate(*train);
  second->transform().setPosition({20, 0, 0});
  steps(world, 100);
  // Only the first copy's engine jumps 4 units up. The second car must stay by {20, 5, 0}, which
  // fails if both hinges share one engine.
  first->find("engine")->transform().setPosition({0, 9, 0});
  steps(world, 100);
  EXPECT_NEAR(glm::distance(first->find("car")->transform().position(), glm::vec3(0, 9, 0)), 2, 0.1f);
  EXPECT_NEAR(glm::distance(second->find("car")->transform().position(), glm::vec3(20, 5, 0)), 2, 0.1f);
  EXPECT_EQ(second->find("car")->getComponent<HingeJoint>()->connectedBody(),
            second->find("engine")->getComponent<Rigidbody>());
}

// Both bodies moved 1000 up (then down) by code in one frame: with teleport the kinematic engine
// derives no motion from the jump and the car keeps hanging where it was relative to it; without
// it the jump counts as one step's motion and the joint flings the car.
TEST(HingeJointTest, ATeleportedJumpOfBothBodiesLeavesTheCarSteady) {
  for (bool teleport : {true, false}) {
    SCOPED_TRACE(teleport);
    World world;
    Rig rig = makeRig(world, {0, 5, 0});
    // Without gravity the car has no motion of its own, so any speed measured later comes from the
    // jump.
    rig.car->setUseGravity(false);
    steps(world, 30);
    const glm::vec3 offset = rig.car->transform().position() - rig.engine->transform().position();
    float fastest = 0;
    for (float dy : {1000.0f, -1000.0f}) {
      // Both bodies are moved before the next step, so the solver never sees one of them 1000
      // units away from the other.
      for (Rigidbody* body : {rig.engine, rig.car}) {
        body->transform().setPosition(body->transform().position() + glm::vec3(0, dy, 0));
        if (teleport) body->teleport();
      }
      for (int i = 0; i < 10; ++i) {
        steps(world, 1);
        fastest = std::max(fastest, glm::length(rig.car->velocity()));
      }
    }
    const glm::vec3 now = rig.car->transform().position() - rig.engine->transform().position();
    if (teleport) {
      EXPECT_LT(fastest, 0.01f);
      EXPECT_NEAR(glm::distance(now, offset), 0, 1e-3f);
      EXPECT_NEAR(rig.engine->transform().position().y, 5, 1e-3f);
    } else {
      // 1000 units in one 0.02 s step is 50000 units/s, so 100 is a low bar.
      EXPECT_GT(fastest, 100.0f) << "the case teleport is for";
    }
  }
}
