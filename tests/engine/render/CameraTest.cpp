/*
 * Checks the camera's projection, its inverse, the choice of main camera and the limits on clip
 * planes, each in a World of its own. A helper puts a camera on a new object. The projection tests
 * set a 640 by 1120 screen first, because the expected pixel values follow from that size. Screen
 * points carry the depth along the view axis in z, which lets them be turned back into world
 * points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

Camera* makeCamera(World& world, glm::vec3 position, glm::vec3 euler, float fov = 60) {
  GameObject* g = world.createObject("camera");
  g->transform().setPosition(position);
  g->transform().setLocalEulerAngles(euler);
  Camera* c = g->addComponent<Camera>();
  c->setFieldOfView(fov);
  return c;
}

// The tolerance is absolute and applies to each component; a failed one doesn't stop the others
// from being checked.
void expectNear(glm::vec3 a, glm::vec3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

TEST(Camera, ProjectsWorldPointsToTheScreenWithYFromTheBottom) {
  World world;
  world.screen() = {640, 1120};
  // 90 degrees vertically: at depth 10 the screen spans y -10..10 and x -10·(640/1120)..+.
  Camera* camera = makeCamera(world, {0, 0, 0}, {0, 0, 0}, 90);
  const float halfWidth = 10 * 640.0f / 1120.0f;
  // In the "farther" case depth 20 doubles the visible half extents to 20 and about 11.43, so y 10
  // lands at 560 + 280 = 840 and x -5.71 at 320 - 160 = 160.
  struct Case {
    const char* name;
    glm::vec3 world;
    glm::vec3 screen;
  } cases[] = {
      {"straight ahead", {0, 0, 10}, {320, 560, 10}},
      {"top edge", {0, 10, 10}, {320, 1120, 10}},
      {"bottom edge", {0, -10, 10}, {320, 0, 10}},
      {"right edge", {halfWidth, 0, 10}, {640, 560, 10}},
      {"left, halfway up, farther", {-halfWidth, 10, 20}, {160, 840, 20}},
      {"behind the camera", {0, 0, -5}, {320, 560, -5}},
  };
  for (const Case& c : cases)
    expectNear(camera->worldToScreenPoint(c.world), c.screen, 1e-2f, c.name);
  // Only x and y are normalised to 0..1; z stays the depth in world units.
  expectNear(camera->worldToViewportPoint({0, 10, 10}), {0.5f, 1, 10}, 1e-5f, "viewport top");
}

TEST(Camera, FollowsItsPoseAxesPitchDownYawRight) {
  World world;
  world.screen() = {640, 1120};
  // The last case sits 10 units from the origin, at about y 3.42 and z -9.40, so a 20 degree
  // downward pitch looks straight at it.
  struct Case {
    const char* name;
    glm::vec3 position, euler, seenAtCentre;
  } cases[] = {
      {"pitched straight down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}},
      {"turned right", {0, 0, 0}, {0, 90, 0}, {7, 0, 0}},
      {"turned round", {0, 0, 0}, {0, 180, 0}, {0, 0, -3}},
      {"pitched 20 down, behind",
       {0, 10 * std::sin(glm::radians(20.f)), -10 * std::cos(glm::radians(20.f))},
       {20, 0, 0},
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Camera* camera = makeCamera(world, c.position, c.euler);
    const glm::vec3 s = camera->worldToScreenPoint(c.seenAtCentre);
    EXPECT_NEAR(s.x, 320, 1e-2f) << c.name;
    EXPECT_NEAR(s.y, 560, 1e-2f) << c.name;
    // A point behind the camera on its axis also maps to the centre, so only the sign of the depth
    // tells the two apart.
    EXPECT_GT(s.z, 0) << c.name;
    world.destroyImmediate(&camera->gameObject());
  }
}

TEST(Camera, ScreenAndWorldPointsRoundTripAndRaysPassThroughTheirPoints) {
  World world;
  world.screen() = {640, 1120};
  // Each pose is a position followed by Euler angles in degrees.
  const glm::vec3 poses[][2] = {{{0, 0, 0}, {0, 0, 0}},
                                {{3, 50, -120}, {20, 15, 0}},
                                {{-10, 2, 4}, {-30, 250, 10}},
                                {{0, 300, 0}, {80, 45, 0}}};
  const glm::vec3 points[] = {{0, 0, 0}, {5, 1, 30}, {-40, -3, 12}, {100, 20, 200}};
  for (const auto& pose : poses) {
    Camera* camera = makeCamera(world, pose[0], pose[1], 35);
    for (const glm::vec3& p : points) {
      const glm::vec3 s = camera->worldToScreenPoint(p);
      // Points behind the camera or not beyond the near plane are skipped, such as the origin seen
      // from the first pose, at depth 0.
      if (s.z <= camera->nearClip()) continue;
      // The tolerance grows with depth beyond 10: at depth 50 it is 0.05.
      expectNear(camera->screenToWorldPoint(s), p, 1e-2f * std::max(1.0f, s.z / 10), "screen round trip");
      expectNear(camera->viewportToWorldPoint(camera->worldToViewportPoint(p)), p,
                 1e-2f * std::max(1.0f, s.z / 10), "viewport round trip");
      const Ray ray = camera->screenPointToRay({s.x, s.y});
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
      // With a unit direction this dot product is the distance along the ray to the spot nearest
      // p, so the next check measures how far the ray misses p.
      const float along = glm::dot(p - ray.origin, ray.direction);
      expectNear(ray.pointAt(along), p, 2e-2f * std::max(1.0f, s.z / 10), "ray through the point");
      // Rays start on the near plane, not at the camera's position.
      EXPECT_NEAR(camera->worldToCameraPoint(ray.origin).z, camera->nearClip(), 1e-3f);
    }
    world.destroyImmediate(&camera->gameObject());
  }
}

TEST(Camera, MainCameraIsTheHighestDepthActiveOneAndTiesGoToTheFirstMade) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera* a = makeCamera(world, {}, {});
  Camera* b = makeCamera(world, {}, {});
  Camera* c = makeCamera(world, {}, {});
  EXPECT_EQ(Camera::main(world), a);
  b->setDepth(2);
  c->setDepth(2);
  // b and c tie at depth 2, and b was made first.
  EXPECT_EQ(Camera::main(world), b);
  b->setEnabled(false);
  EXPECT_EQ(Camera::main(world), c);
  c->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(world), a);
  world.destroy(&a->gameObject());
  world.frame(0.016f);
  // b is still disabled and c's object inactive, so with a gone no camera qualifies.
  EXPECT_EQ(Camera::main(world), nullptr);
}

TEST(Camera, RefusesClipPlanesThatCannotProject) {
  World world;
  Camera* camera = makeCamera(world, {}, {});
  Log::setCapture(true);
  Log::clearCaptured();
  camera->setClipPlanes(0, 100);
  camera->setClipPlanes(5, 5);
  EXPECT_TRUE(Log::capturedContains("clip planes"));
  Log::setCapture(false);
  // A refused call leaves both planes as they were, here at a new camera's values.
  EXPECT_FLOAT_EQ(camera->nearClip(), 0.3f);
  EXPECT_FLOAT_EQ(camera->farClip(), 5000);
  camera->setClipPlanes(1, 900);
  EXPECT_FLOAT_EQ(camera->nearClip(), 1);
  EXPECT_FLOAT_EQ(camera->farClip(), 900);
}
