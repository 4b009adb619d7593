/*
 * Steps bodies at a fixed rate and compares rest height, velocity, spin and sleep with values
 * worked out by hand. Each test builds its own World, adds bodies and colliders, runs a number of
 * steps and reads the transform or the body; several turn gravity off so that only the effect
 * under test changes the motion. Reads made right after a call, with no step between, require the
 * effect to be immediate. Exact equality is kept for values that are stored or must not move, and
 * tolerances for simulated ones.
 */
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsScene.h"

using namespace engine;
using physics_test::box;
using physics_test::steps;

namespace {

struct DropCase {
  const char* name;
  bool meshGround;
  bool sphere;
  float scale;
  // Half the collider's size times scale: a unit box at scale 3 rests at 1.5, a sphere of radius
  // 0.5 at scale 2 rests at 1.
  float restY;
};

// Holds no state of its own; the cases come from the INSTANTIATE_TEST_SUITE_P list below.
class RigidbodyDrop : public ::testing::TestWithParam<DropCase> {};

}  // namespace

TEST_P(RigidbodyDrop, ComesToRestOnTheGroundAtItsHalfHeight) {
  const DropCase& c = GetParam();
  World world;
  if (c.meshGround)
    physics_test::meshGround(world);
  else
    physics_test::boxGround(world);
  GameObject* g = world.createObject("body");
  // Off centre, so that on the mesh ground a box lands across the diagonal between the two
  // triangles, where an uneven contact would tip or push it sideways.
  g->transform().setPosition({0.3f, 4, -0.2f});
  g->transform().setLocalScale(c.scale);
  if (c.sphere)
    g->addComponent<SphereCollider>();
  else
    g->addComponent<BoxCollider>();
  auto* rb = g->addComponent<Rigidbody>();

  // 4 s. The fall of 3.5 units takes about 0.85 s, so the rest is time to settle.
  steps(world, 200);
  EXPECT_NEAR(g->transform().position().y, c.restY, 0.02f);
  EXPECT_NEAR(g->transform().position().x, 0.3f, 0.02f) << "a straight drop does not wander";
  EXPECT_LT(glm::length(rb->velocity()), 0.01f);
  // A sphere may roll in place without changing its height, so only boxes are checked for staying
  // upright.
  if (!c.sphere) {
    EXPECT_GT(g->transform().up().y, 0.999f) << "a flat landing stays upright";
  }
  // Sleep comes only after a body has been still for a while, hence 3 more seconds.
  steps(world, 150);
  EXPECT_TRUE(rb->isSleeping()) << "a body at rest falls asleep";
  rb->applyImpulse({0, 2, 0});
  EXPECT_FALSE(rb->isSleeping()) << "an impulse wakes it";
}

// The case name becomes part of the test name, so each must be unique and use only characters
// gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Shapes, RigidbodyDrop,
                         ::testing::Values(DropCase{"BoxOnBox", false, false, 1, 0.5f},
                                           DropCase{"BoxOnMesh", true, false, 1, 0.5f},
                                           DropCase{"ScaledBoxOnMesh", true, false, 3, 1.5f},
                                           DropCase{"SphereOnBox", false, true, 1, 0.5f},
                                           DropCase{"ScaledSphereOnMesh", true, true, 2, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RigidbodyTest, DragScalesVelocityByOneOverOnePlusDragTimesStepEachStep) {
  struct Case {
    float drag, angularDrag, step;
  };
  // The two drags are also swapped, so a mix-up of linear and angular shows. The last case halves
  // the step, which makes 50 steps last 0.5 s instead of 1 s.
  for (const Case c : {Case{0, 0, 0.02f}, Case{0.5f, 0.2f, 0.02f}, Case{0.2f, 0.5f, 0.02f}, Case{3, 3, 0.02f},
                       Case{0.5f, 0.2f, 0.01f}}) {
    SCOPED_TRACE(testing::Message() << "drag " << c.drag << " angular " << c.angularDrag << " step "
                                    << c.step);
    World world;
    world.time().fixedDeltaTime = c.step;
    world.module<PhysicsWorld>().setGravity({0, 0, 0});
    Rigidbody* rb = box(world, "b", {0, 0, 0});
    rb->setDrag(c.drag);
    rb->setAngularDrag(c.angularDrag);
    rb->setVelocity({4, 0, -2});
    rb->setAngularVelocity({0, 3, 0});
    const int n = 50;
    steps(world, n);
    // For drag 0.5 and step 0.02 this is 1.01^-50 = 0.6080, so 4 becomes 2.432. The continuous
    // form exp(-0.5) = 0.6065 lies outside the tolerance, so the test pins the exact formula.
    const float linear = std::pow(1 + c.drag * c.step, -static_cast<float>(n));
    const float angular = std::pow(1 + c.angularDrag * c.step, -static_cast<float>(n));
    EXPECT_NEAR(rb->velocity().x, 4 * linear, 4 * linear * 1e-4f);
    // The tolerance uses +2, as a negative bound could never be met.
    EXPECT_NEAR(rb->velocity().z, -2 * linear, 2 * linear * 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().y, 3 * angular, 3 * angular * 1e-4f);
  }
}

TEST(RigidbodyTest, ImpulsesChangeVelocityAtOnceInTheirDirection) {
  World world;
  world.module<PhysicsWorld>().setGravity({0, 0, 0});
  Rigidbody* rb = box(world, "b", {0, 0, 0}, glm::vec3(1), 2);
  // Angular drag would slow the spin during the ten steps below, and the turned angle would fall
  // short of 0.3 · 0.2 = 0.06 rad.
  rb->setAngularDrag(0);

  rb->applyImpulse({0, 0, 5});
  EXPECT_NEAR(rb->velocity().z, 2.5f, 1e-5f) << "velocity change is impulse / mass";
  // A unit cube of 2 kg has I = 2 · (1 + 1) / 12 about each axis.
  rb->applyTorqueImpulse({0, 0.1f, 0});
  // 0.1 / (1/3) = 0.3 rad/s, the rate used for the angle below.
  EXPECT_NEAR(rb->angularVelocity().y, 0.1f / (2.0f / 6.0f), 1e-4f);
  steps(world, 10);
  EXPECT_NEAR(rb->transform().position().z, 2.5f * 0.2f, 1e-4f);
  EXPECT_NEAR(rb->transform().eulerAngles().y, glm::degrees(0.3f * 0.2f), 0.01f)
      << "a torque about +y turns the body the way a positive y rotation does";
  EXPECT_GT(rb->transform().forward().x, 0);

  // Uncapped, the x part alone would add 90 / (1/3) = 270 rad/s.
  rb->applyTorqueImpulse({90, -45, 30});
  EXPECT_NEAR(glm::length(rb->angularVelocity()), Rigidbody::kDefaultMaxAngularVelocity, 1e-3f)
      << "a huge torque is capped at the angular speed limit";
  const glm::vec3 dir = glm::normalize(rb->angularVelocity());
  // 90 of a length of 105 gives x = 0.86. Cutting all three axes to one equal size would give
  // about 0.58 and fail.
  EXPECT_GT(dir.x, 0.7f) << "the cap keeps the direction of the change";
}

TEST(RigidbodyTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  World world;
  physics_test::boxGround(world);
  Rigidbody* paddle = box(world, "paddle", {-3, 0.5f, 0}, {1, 1, 3});
  paddle->setKinematic(true);
  Rigidbody* crate = box(world, "crate", {0, 0.5f, 0});
  steps(world, 30);
  EXPECT_NEAR(paddle->transform().position().y, 0.5f, 1e-5f) << "gravity does not move a kinematic body";
  paddle->applyImpulse({0, 100, 0});
  steps(world, 1);
  EXPECT_NEAR(paddle->transform().position().y, 0.5f, 1e-5f) << "nor does an impulse";

  for (int i = 0; i < 100; ++i) {
    // 0.05 units per step is 2.5 units/s. The paddle ends at x = 1.95, past the crate's starting
    // place, so the crate has to be pushed ahead of it.
    paddle->transform().setPosition({-3 + i * 0.05f, 0.5f, 0});
    steps(world, 1);
  }
  EXPECT_GT(crate->transform().position().x, 1.4f) << "the moving kinematic body shoved the crate";

  paddle->transform().setPosition({-10, 4, 0});
  // Switched right after a jump with no step between: neither the jump nor the earlier sweep may
  // turn into velocity.
  paddle->setKinematic(false);
  EXPECT_EQ(paddle->velocity(), glm::vec3(0)) << "turned dynamic, it starts at rest";
  steps(world, 150);
  EXPECT_NEAR(paddle->transform().position().y, 0.5f, 0.02f) << "then falls and lands";

  paddle->transform().setPosition({-10, 3, 0});
  paddle->setKinematic(true);
  // One second is enough for a dynamic body to fall clearly, so a height still at 3 shows that
  // gravity no longer acts.
  steps(world, 50);
  EXPECT_NEAR(paddle->transform().position().y, 3, 1e-5f) << "kinematic again, it stays where it was put";
}

TEST(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  World world;
  world.module<PhysicsWorld>().setGravity({0, 0, 0});
  Rigidbody* rb = box(world, "b", {0, 0, 0});
  rb->setVelocity({1, 0, 0});
  steps(world, 5);
  // Overwrites the 0.1 units travelled so far. The next five steps add 0.1 again, so the result is
  // 10.1; a lost velocity would leave it at 10.
  rb->transform().setPosition({10, 2, 0});
  steps(world, 5);
  EXPECT_NEAR(rb->transform().position().x, 10 + 0.1f, 1e-4f);
  EXPECT_NEAR(rb->transform().position().y, 2, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

TEST(RigidbodyTest, GrowingFromZeroScaleWhileFlyingLandsAtTheFinalSize) {
  World world;
  physics_test::meshGround(world);
  Rigidbody* die = box(world, "die", {0, 2, 0});
  // At scale 0 the box has no volume, so inertia worked out from its size is zero too. The
  // impulses are applied in just this state and must not produce infinite or NaN values.
  die->transform().setLocalScale(0.0f);
  die->applyImpulse({0, 3, 1});
  die->applyTorqueImpulse({40, -70, 10});
  for (int frame = 0; frame <= 150; ++frame) {
    // Grows by 0.02 per step and reaches 3 at frame 150, so size and inertia change while the die
    // flies, spins and may already touch the ground.
    die->transform().setLocalScale(3.0f * std::min(frame / 150.0f, 1.0f));
    steps(world, 1);
    // ASSERT stops at the first bad frame, since a NaN would spread to all later ones.
    ASSERT_TRUE(std::isfinite(die->transform().position().y));
  }
  steps(world, 300);
  EXPECT_NEAR(die->transform().position().y, 1.5f, 0.03f) << "a 1-unit box at scale 3 rests on a face";
}

TEST(RigidbodyTest, CentreOfMassIsTheVolumeWeightedColliderCentreUntilSet) {
  World world;
  world.module<PhysicsWorld>().setGravity({0, 0, 0});
  GameObject* g = world.createObject("dumbbell");
  g->transform().setPosition({0, 5, 0});
  // The default size is 1, which gives this box volume 1. The centre is (1 · -1 + 8 · 1) / 9 =
  // 7/9.
  g->addComponent<BoxCollider>()->setCenter({-1, 0, 0});
  auto* big = g->addComponent<BoxCollider>();
  big->setSize({2, 2, 2});
  big->setCenter({1, 0, 0});
  auto* rb = g->addComponent<Rigidbody>();
  // Volumes 1 and 8: the centre sits 7/9 of the way to the big box.
  EXPECT_NEAR(rb->centerOfMass().x, 7.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(rb->worldCenterOfMass().y, 5, 1e-5f);

  // Taken to act at the centre of mass, not at the object's origin 7/9 of a unit away, where it
  // would cause spin.
  rb->applyImpulse({0, 1, 0});
  steps(world, 10);
  EXPECT_LT(glm::length(rb->angularVelocity()), 1e-5f) << "an impulse at the centre of mass does not spin";

  rb->setCenterOfMass({-1, 0, 0});
  EXPECT_EQ(rb->centerOfMass(), glm::vec3(-1, 0, 0));
  const glm::vec3 before = rb->transform().position();
  steps(world, 1);
  // The impulse left a speed of 1, so one step covers 0.02. If the object were shifted to fit the
  // new centre, it would jump by about 1.78.
  EXPECT_NEAR(glm::length(rb->transform().position() - before), 0.02f, 1e-4f)
      << "moving the centre of mass does not move the object";
  rb->resetCenterOfMass();
  // Resetting goes back to the value derived from the colliders, not to zero.
  EXPECT_NEAR(rb->centerOfMass().x, 7.0f / 9.0f, 1e-5f);
}

TEST(RigidbodyTest, TemplateCopiesSimulateOnTheirOwn) {
  World world;
  physics_test::boxGround(world);
  Rigidbody* original = box(world, "die", {0, 3, 0});
  original->setDrag(0.5f);
  // From here the original serves only as a source for copies; its height must still be exactly 3
  // after 200 steps.
  world.moveToTemplates(&original->gameObject());
  GameObject* a = world.instantiate(original->gameObject());
  GameObject* b = world.instantiate(original->gameObject());
  // Moved aside so the two copies cannot land on each other, and higher, so they have separate
  // falls.
  b->transform().setPosition({4, 6, 0});
  steps(world, 200);
  EXPECT_NEAR(a->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(b->transform().position().x, 4, 0.02f);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(b->getComponent<Rigidbody>()->drag(), 0.5f);
  EXPECT_EQ(original->transform().position().y, 3) << "the template itself never moves";
}

TEST(RigidbodyTest, RunsRepeatToTheLastBitForTheSameSeed) {
  // Builds a whole world from nothing on each call, so two runs can share only the seed. The
  // result holds 300 steps · 3 dice · 6 floats = 5400 values, whatever the seed.
  auto run = [](std::uint64_t seed) {
    World world;
    // Seeded before the first draw; a draw made earlier would not depend on the seed.
    world.random().seed(seed);
    GameObject* seabed = world.createObject("seabed");
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    // 16 cells a side need 17 vertices a side. With 2 units per cell the wavy ground runs from -16
    // to 16.
    const int n = 16;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x)
        vertices.push_back(
            {(x - n / 2) * 2.0f, std::sin(x * 0.7f) * std::cos(z * 0.5f) * 0.6f, (z - n / 2) * 2.0f});
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        // A row holds n + 1 = 17 vertices. For z = 1, x = 2 the index is 19, and the cell's
        // triangles are 19, 36, 20 and 20, 36, 37.
        const std::uint32_t i = z * (n + 1) + x;
        indices.insert(indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
      }
    seabed->addComponent<MeshCollider>()->setMesh(vertices, indices);
    std::vector<Rigidbody*> dice;
    for (int i = 0; i < 3; ++i) {
      Rigidbody* die = box(world, "die", {i * 1.5f, 3 + i, 0});
      die->applyImpulse({5, 2, 8});
      Random& r = world.random();
      // Separate initialisers run from left to right. Draws written as call arguments would have
      // no fixed order, and x, y and z could swap between compilers.
      const int tx = r.range(-90, 91), ty = r.range(-90, 91), tz = r.range(-90, 91);
      die->applyTorqueImpulse(glm::vec3(tx, ty, tz));
      dice.push_back(die);
    }
    std::vector<float> trace;
    for (int step = 0; step < 300; ++step) {
      steps(world, 1);
      for (Rigidbody* d : dice) {
        const glm::vec3 p = d->transform().position();
        const glm::vec3 e = d->transform().eulerAngles();
        trace.insert(trace.end(), {p.x, p.y, p.z, e.x, e.y, e.z});
      }
    }
    return trace;
  };
  const std::vector<float> first = run(7), second = run(7), other = run(8);
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: it tells 0 from -0 and still works should a
  // NaN appear.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(std::memcmp(first.data(), other.data(), first.size() * sizeof(float)), 0)
      << "a different seed throws differently";
}

TEST(RigidbodyTest, BadSettingsAreRefusedWithALog) {
  World world;
  // Capture is shared by the whole program. Old messages are cleared so that they cannot satisfy
  // the checks, and capture is turned off again at the end.
  Log::setCapture(true);
  Log::clearCaptured();
  Rigidbody* rb = box(world, "b", {0, 0, 0});
  rb->setMass(0);
  // The mass has to stay positive, since velocity change is impulse / mass.
  EXPECT_GT(rb->mass(), 0);
  EXPECT_TRUE(Log::capturedContains("mass"));
  rb->setDrag(-1);
  EXPECT_EQ(rb->drag(), 0);
  auto* mesh = world.createObject("broken")->addComponent<MeshCollider>();
  // Three indices but only two vertices: index 2 points past the end, so no triangle is kept.
  mesh->setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
  EXPECT_EQ(mesh->triangleCount(), 0u);
  EXPECT_TRUE(Log::capturedContains("whole triangles"));
  GameObject* moving = world.createObject("moving");
  // This mesh is valid; what gets logged is the Rigidbody added to it on the next line.
  moving->addComponent<MeshCollider>()->setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
  moving->addComponent<Rigidbody>();
  EXPECT_TRUE(Log::capturedContains("cannot move with a Rigidbody"));
  // The refused settings must also leave a world that can still be stepped.
  steps(world, 5);
  Log::setCapture(false);
}

TEST(RigidbodyTest, GravityIsTheWorldsAndCanBeSwitchedOffPerBody) {
  World world;
  Rigidbody* floating = box(world, "floating", {0, 0, 0});
  floating->setUseGravity(false);
  Rigidbody* falling = box(world, "falling", {5, 0, 0});
  steps(world, 50);
  // Exact, because with gravity off nothing adds to the height, not even rounding.
  EXPECT_EQ(floating->transform().position().y, 0);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);

  world.module<PhysicsWorld>().setGravity({0, 0, 2});
  floating->setUseGravity(true);
  // Clears the fall built up so far, so that the final velocity comes from the new gravity alone:
  // 2 · 1 s = 2 along z and nothing along y.
  falling->setVelocity(glm::vec3(0));
  steps(world, 50);
  EXPECT_NEAR(floating->velocity().z, 2, 1e-4f) << "the world's new gravity, once switched on";
  EXPECT_NEAR(falling->velocity().z, 2, 1e-4f);
  EXPECT_NEAR(falling->velocity().y, 0, 1e-5f);
}

TEST(RigidbodyTest, FrictionOfTheTwoSurfacesMeetsHalfwayAndSlowsASlidingBox) {
  struct Case {
    float ground, crate;
    // Without friction the box covers 3 · 2 = 6 units. With 1 on both it stops after 9 / (2 ·
    // 9.81) = 0.46, within the limit of 0.6.
    float minSlide, maxSlide;  // metres slid in 2 s from 3 m/s
  };
  // Average 0.5: Coulomb friction stops it after 3² / (2 · 0.5 · 9.81) = 0.92 m, either way round.
  for (const Case c :
       {Case{0, 0, 5.95f, 6.05f}, Case{1, 0, 0.8f, 1.0f}, Case{0, 1, 0.8f, 1.0f}, Case{1, 1, 0, 0.6f}}) {
    SCOPED_TRACE(testing::Message() << "friction " << c.ground << " and " << c.crate);
    World world;
    physics_test::boxGround(world)->getComponent<BoxCollider>()->setFriction(c.ground);
    Rigidbody* crate = box(world, "crate", {0, 0.5f, 0});
    // One rough and one smooth surface tell averaging from multiplying: a product of 1 and 0 would
    // be 0 and let the box slide the full 6 units.
    crate->gameObject().getComponent<BoxCollider>()->setFriction(c.crate);
    // Lets the crate settle into contact, so friction acts from the start of the slide.
    steps(world, 5);
    crate->setVelocity({3, 0, 0});
    steps(world, 100);
    const float slid = crate->transform().position().x;
    EXPECT_GT(slid, c.minSlide);
    EXPECT_LT(slid, c.maxSlide);
  }
}
