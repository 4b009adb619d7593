/*
 * Drops boxes and balls in a small physics world and checks which contact starts reach the
 * listener components on both objects. A test builds the scene, adds listeners, runs a number of
 * steps and then reads what the listeners stored. The cases cover repeated contacts, disabled
 * colliders and listeners, listeners that throw or destroy their own object, and pairs without a
 * dynamic body, which report nothing.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::box;
using physics_test::steps;

namespace {

// Stores the other object's name and a copy of the whole collision for every call, so a test can
// look at them after the steps have run.
class ContactLog : public Component, public CollisionListener {
  ENGINE_COMPONENT(ContactLog)
 public:
  std::vector<std::string> others;
  std::vector<Collision> hits;
  bool throwing = false;
  void onCollisionEnter(const Collision& c) override {
    others.push_back(c.gameObject().name());
    hits.push_back(c);
    // Thrown after recording, so a faulty listener still shows that it was called.
    if (throwing) throw std::runtime_error("listener fault");
  }
};

// Destroys its own object while the contact is being reported, so the physics code has to cope
// with a body that goes away in the middle of its callbacks.
class SelfDestruct : public Component, public CollisionListener {
  ENGINE_COMPONENT(SelfDestruct)
 public:
  void onCollisionEnter(const Collision&) override { world().destroy(&gameObject()); }
};

}  // namespace

TEST(CollisionTest, EnterIsReportedToBothSidesOncePerContactStart) {
  World world;
  GameObject* ground = physics_test::boxGround(world);
  auto* groundLog = ground->addComponent<ContactLog>();
  Rigidbody* crate = box(world, "crate", {0, 2, 0});
  auto* crateLog = crate->gameObject().addComponent<ContactLog>();

  steps(world, 150);
  // Fatal on a mismatch, because hits[0] below needs an entry.
  ASSERT_EQ(crateLog->others, std::vector<std::string>{"ground"}) << "resting contact is not reported again";
  EXPECT_EQ(groundLog->others, std::vector<std::string>{"crate"});
  const Collision& onCrate = crateLog->hits[0];
  EXPECT_EQ(onCrate.rigidbody, nullptr) << "the ground is static";
  EXPECT_EQ(onCrate.ownCollider, crate->gameObject().getComponent<BoxCollider>());
  EXPECT_NEAR(onCrate.normal.y, 1, 1e-3f) << "the normal points from the ground to the crate";
  EXPECT_NEAR(onCrate.point.y, 0, 0.05f);
  // Seen from the ground the other side is the crate, so the body is set and the normal is turned
  // round.
  EXPECT_EQ(groundLog->hits[0].rigidbody, crate);
  EXPECT_NEAR(groundLog->hits[0].normal.y, -1, 1e-3f);

  crate->transform().setPosition({0, 3, 0});
  steps(world, 150);
  EXPECT_EQ(crateLog->others.size(), 2u) << "lifted and dropped again, it is a new contact";
  EXPECT_EQ(groundLog->others.size(), 2u);
}

TEST(CollisionTest, EveryBounceIsANewContact) {
  World world;
  physics_test::boxGround(world)->getComponent<BoxCollider>()->setBounciness(1);
  GameObject* ball = world.createObject("ball");
  ball->transform().setPosition({0, 3, 0});
  ball->addComponent<SphereCollider>()->setBounciness(0.8f);
  ball->addComponent<Rigidbody>();
  auto* log = ball->addComponent<ContactLog>();
  steps(world, 250);
  // A lower bound, since the exact number of bounces in 250 steps depends on how the simulation
  // loses energy.
  EXPECT_GE(log->others.size(), 3u);
}

TEST(CollisionTest, DisabledCollidersAndListenersTakeNoPart) {
  World world;
  GameObject* rock = world.createObject("rock");
  rock->transform().setPosition({0, 1, 0});
  auto* rockCollider = rock->addComponent<BoxCollider>();
  physics_test::boxGround(world);
  Rigidbody* crate = box(world, "crate", {0, 4, 0});
  auto* log = crate->gameObject().addComponent<ContactLog>();
  // A second listener on the same object, so that being disabled is shown to work for one
  // component and not for the whole object.
  auto* mute = crate->gameObject().addComponent<ContactLog>();
  mute->setEnabled(false);

  rockCollider->setEnabled(false);
  for (int i = 0; i < 150; ++i) {
    rockCollider->setEnabled(false);  // switched every frame, as the game's rocks are
    steps(world, 1);
  }
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f) << "it fell through the disabled rock";
  EXPECT_EQ(log->others, std::vector<std::string>{"ground"});
  EXPECT_TRUE(mute->others.empty()) << "a disabled listener hears nothing";

  rockCollider->setEnabled(true);
  crate->transform().setPosition({0, 4, 0});
  steps(world, 150);
  // The rock is centred at y = 1 and its top is at 1.5; half a crate on top of that gives 2. On
  // the ground the same crate rests at 0.5.
  EXPECT_NEAR(crate->transform().position().y, 2, 0.02f) << "it rests on the enabled rock";
  EXPECT_EQ(log->others.back(), "rock");

  // The crate has come to rest by now, so losing its support must set it moving again.
  rock->setActive(false);
  steps(world, 150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f)
      << "the rock's object went inactive: the crate drops";
}

TEST(CollisionTest, AFaultyListenerIsLoggedAndTheOthersStillHear) {
  World world;
  physics_test::boxGround(world);
  Rigidbody* crate = box(world, "crate", {0, 1, 0});
  auto* faulty = crate->gameObject().addComponent<ContactLog>();
  faulty->throwing = true;
  auto* fine = crate->gameObject().addComponent<ContactLog>();
  Log::setCapture(true);
  // The captured lines are static state, so any left by an earlier test are dropped first.
  Log::clearCaptured();
  steps(world, 50);
  EXPECT_TRUE(Log::capturedContains("listener fault"));
  EXPECT_EQ(fine->others.size(), 1u);
  Log::setCapture(false);
}

TEST(CollisionTest, DestroyingABodyInItsOwnCallbackIsSafe) {
  World world;
  physics_test::boxGround(world);
  for (int i = 0; i < 3; ++i)
    box(world, "crate", {i * 0.5f, 1 + i * 1.1f, 0})->gameObject().addComponent<SelfDestruct>();
  steps(world, 100);
  // The three crates share one name, so finding none proves that each of them was destroyed,
  // whether it met the ground or another crate.
  EXPECT_EQ(world.find("crate"), nullptr);
}

TEST(CollisionTest, KinematicAndStaticObjectsDoNotReportTouchingEachOther) {
  World world;
  GameObject* ground = physics_test::boxGround(world);
  auto* groundLog = ground->addComponent<ContactLog>();
  GameObject* rail = world.createObject("rail");
  rail->addComponent<BoxCollider>();  // half sunk into the ground
  auto* railLog = rail->addComponent<ContactLog>();
  Rigidbody* train = box(world, "train", {-5, 0.5f, 0});
  train->setKinematic(true);
  auto* trainLog = train->gameObject().addComponent<ContactLog>();
  // Moves the train from x = -5 to 4.9 in steps of 0.1, along the ground and straight through the
  // rail at x = 0.
  for (int i = 0; i < 100; ++i) {
    train->transform().setPosition({-5 + i * 0.1f, 0.5f, 0});
    steps(world, 1);
  }
  EXPECT_TRUE(groundLog->others.empty());
  EXPECT_TRUE(railLog->others.empty());
  EXPECT_TRUE(trainLog->others.empty());
  // Placed where the train stopped and overlapping it, so a contact starts at once.
  box(world, "crate", {5, 0.6f, 0});
  steps(world, 20);
  EXPECT_EQ(trainLog->others, std::vector<std::string>{"crate"}) << "a dynamic body is still reported";
}
