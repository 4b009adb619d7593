/*
 * Casts rays at boxes and meshes and checks which collider is reported, how far away and with
 * which normal. Objects are placed and the ray is cast directly, mostly without a simulation step,
 * so queries must reflect the current transforms and the current active and enabled states.
 * Distances run to the surface and not to the centre: a unit box at z = 5 is met at 4.5.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsScene.h"
#include "engine/render/Camera.h"

using namespace engine;
using physics_test::steps;

namespace {

// Two unit boxes on the +z axis: "front" at z = 5 (layer "Rail"), "back" at z = 10.
struct Lane {
  // Owns both boxes, so the two pointers are good only while the Lane lives, and front only until
  // a case destroys it.
  World world;
  GameObject* front;
  GameObject* back;
  // Neither box gets a Rigidbody, so hits on them report a null one. The back box is given no
  // layer and is the one found by a mask of "Default".
  Lane() {
    front = world.createObject("front");
    front->transform().setPosition({0, 0, 5});
    front->setLayer("Rail");
    front->addComponent<BoxCollider>();
    back = world.createObject("back");
    back->transform().setPosition({0, 0, 10});
    back->addComponent<BoxCollider>();
  }
  PhysicsWorld& physics() { return world.module<PhysicsWorld>(); }
};

}  // namespace

TEST(RaycastTest, TheFrontMostEnabledColliderInTheMaskIsHit) {
  struct Case {
    const char* name;
    // Runs on a new Lane just before the cast, so a case cannot affect the next one.
    std::function<void(Lane&)> arrange;
    LayerMask mask;
    float maxDistance;
    const char* expected;  // nullptr: no hit
  };
  // The front face is at 4.5, so a reach of 4 misses it and 4.6 meets it. With the front box out
  // of the way or masked out, the ray must go on to the back box instead of stopping.
  const Case cases[] = {
      {"both there", [](Lane&) {}, LayerMask::everything(), 1000, "front"},
      {"front collider disabled", [](Lane& l) { l.front->getComponent<BoxCollider>()->setEnabled(false); },
       LayerMask::everything(), 1000, "back"},
      {"front object inactive", [](Lane& l) { l.front->setActive(false); }, LayerMask::everything(), 1000,
       "back"},
      {"front destroyed",
       [](Lane& l) {
         l.world.destroy(l.front);
         // destroy, unlike destroyImmediate, is given a frame to take effect before the cast.
         l.world.frame(0.02f);
       },
       LayerMask::everything(), 1000, "back"},
      {"mask of the back's layer", [](Lane&) {}, LayerMask::only({"Default"}), 1000, "back"},
      {"mask of the front's layer", [](Lane&) {}, LayerMask::only({"Rail"}), 1000, "front"},
      {"mask of no layer present", [](Lane&) {}, LayerMask::only({"UI"}), 1000, nullptr},
      {"too short", [](Lane&) {}, LayerMask::everything(), 4, nullptr},
      {"just long enough", [](Lane&) {}, LayerMask::everything(), 4.6f, "front"},
      {"re-enabled",
       [](Lane& l) {
         auto* c = l.front->getComponent<BoxCollider>();
         // Off and on again with no frame between: the collider must end up back in the queries.
         c->setEnabled(false);
         c->setEnabled(true);
       },
       LayerMask::everything(), 1000, "front"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lane lane;
    c.arrange(lane);
    const auto hit = lane.physics().raycast(Ray({0, 0, 0}, {0, 0, 1}), c.maxDistance, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      // An empty result has nothing to dereference, so the checks below are skipped.
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->name(), c.expected);
    const float face = std::string(c.expected) == "front" ? 4.5f : 9.5f;
    EXPECT_NEAR(hit->distance, face, 1e-4f);
    EXPECT_NEAR(hit->point.z, face, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f) << "the normal faces the ray";
    EXPECT_EQ(hit->rigidbody, nullptr);
  }
}

TEST(RaycastTest, RaycastAllListsEveryColliderOnceNearestFirst) {
  Lane lane;
  // A closed mesh face behind the boxes is met only once too, though the ray crosses one triangle.
  GameObject* wall = lane.world.createObject("wall");
  // The ray at x = y = 0 runs through the diagonal that both triangles share, so each could report
  // it. The count of 3 below holds only if the wall is listed once.
  wall->addComponent<MeshCollider>()->setMesh({{-5, -5, 20}, {5, -5, 20}, {5, 5, 20}, {-5, 5, 20}},
                                              {0, 1, 2, 0, 2, 3});
  const auto hits = lane.physics().raycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  // ASSERT ends the test here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].name(), "front");
  EXPECT_EQ(hits[1].name(), "back");
  EXPECT_EQ(hits[2].name(), "wall");
  EXPECT_NEAR(hits[2].distance, 20, 1e-3f);
}

TEST(RaycastTest, MeshesAreHitFromEitherSideWithTheNormalTowardsTheRay) {
  World world;
  physics_test::meshGround(world);
  PhysicsWorld& physics = world.module<PhysicsWorld>();
  // The mesh is flat at y = 0 and reaches 20 units to each side: from y = 10 the distance is 10,
  // while the later ray at x = 30 passes outside it.
  const auto fromAbove = physics.raycast(Ray({1, 10, 2}, {0, -1, 0}));
  ASSERT_TRUE(fromAbove);
  EXPECT_EQ(fromAbove->name(), "seabed");
  EXPECT_NEAR(fromAbove->distance, 10, 1e-4f);
  EXPECT_NEAR(fromAbove->normal.y, 1, 1e-4f);
  const auto fromBelow = physics.raycast(Ray({1, -3, 2}, {0, 1, 0}));
  ASSERT_TRUE(fromBelow);
  EXPECT_NEAR(fromBelow->normal.y, -1, 1e-4f);
  EXPECT_FALSE(physics.raycast(Ray({30, 10, 2}, {0, -1, 0}))) << "past the mesh's edge";
}

TEST(RaycastTest, HitsOnABodyNameItsColliderAndBody) {
  World world;
  world.module<PhysicsWorld>().setGravity({0, 0, 0});
  GameObject* train = world.createObject("train");
  train->transform().setPosition({0, 0, 5});
  auto* cab = train->addComponent<BoxCollider>();
  auto* chest = train->addComponent<BoxCollider>();
  // The chest spans x from 2.5 to 3.5 and the cab from -0.5 to 0.5, so each ray below can meet
  // only one of them.
  chest->setCenter({3, 0, 0});
  // Added after both colliders, so the body has to take over colliders that already exist.
  auto* rb = train->addComponent<Rigidbody>();
  rb->setKinematic(true);
  PhysicsWorld& physics = world.module<PhysicsWorld>();
  const auto onCab = physics.raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(onCab);
  EXPECT_EQ(onCab->collider, cab);
  EXPECT_EQ(onCab->rigidbody, rb);
  const auto onChest = physics.raycast(Ray({3, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(onChest);
  EXPECT_EQ(onChest->collider, chest);
  EXPECT_NEAR(onChest->distance, 4.5f, 1e-4f);
}

TEST(RaycastTest, RaysSeeObjectsMovedSinceTheLastStep) {
  Lane lane;
  // Lets the physics see the old places first; without this step there would be no earlier state
  // for the ray to get wrong.
  steps(lane.world, 1);
  lane.front->transform().setPosition({0, 0, 2});
  const auto hit = lane.physics().raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  lane.back->transform().setLocalScale(4.0f);
  // The front box would otherwise be met first, at 1.5. The back box at scale 4 has its face at 10
  // - 2 = 8.
  lane.front->setActive(false);
  EXPECT_NEAR(lane.physics().raycast(Ray({0, 0, 0}, {0, 0, 1}))->distance, 8, 1e-4f) << "and rescaled ones";
}

TEST(RaycastTest, ScreenPointsCastThroughTheCamera) {
  World world;
  GameObject* eye = world.createObject("camera");
  eye->transform().setPosition({0, 0, -10});
  auto* camera = eye->addComponent<Camera>();
  camera->setFieldOfView(60);
  const glm::vec2 screen(640, 1120);
  // The field of view is vertical, so half of 60° spans 10 · tan 30° = 5.77 units up at the
  // targets' distance. Sideways it is scaled by 640/1120 to 3.30. Screen y grows upwards: 1120 is
  // the top.
  const float tanHalf = std::tan(glm::radians(30.0f));
  struct Case {
    const char* name;
    glm::vec2 point;
    glm::vec3 target;  // where a box is placed on the plane z = 0
  };
  const Case cases[] = {
      {"centre", {320, 560}, {0, 0, 0}},
      {"top centre", {320, 1120}, {0, 10 * tanHalf, 0}},
      {"bottom left", {0, 0}, {-10 * tanHalf * 640 / 1120, -10 * tanHalf, 0}},
  };
  PhysicsWorld& physics = world.module<PhysicsWorld>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* target = world.createObject(c.name);
    target->transform().setPosition(c.target);
    // The small box leaves the ray about 0.1 units of error around the target.
    target->addComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    const Ray ray = screenPointToRay(eye->transform(), camera->fieldOfView(), c.point, screen);
    const auto hit = physics.raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), c.name);
    const Ray nearRay = screenPointToRay(*camera, c.point, screen);
    // The offset is projected on the forward axis because for a corner point the near plane is
    // further from the eye than nearClip.
    EXPECT_NEAR(glm::dot(nearRay.origin - eye->transform().position(), eye->transform().forward()),
                camera->nearClip(), 1e-4f)
        << "the camera's ray starts on the near plane";
    EXPECT_EQ(physics.raycast(nearRay)->name(), c.name);
    target->setActive(false);
  }
}
