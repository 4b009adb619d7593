/*
 * Runs virtual cameras in small worlds and checks the picture they give through the main camera. A
 * test sets targets and zones, steps whole frames, then projects world points with framed() and
 * compares screen fractions, so pose, lens and brain are covered together. The body stage moves a
 * camera to frame its follow target, and the aim stage turns it to frame its look-at target; dead
 * zones, soft zones and damping decide how much of the error one frame takes up. Framing is worked
 * out during a frame, so a new target or zone shows at the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "VcamRig.h"

using namespace engine;
using testing_vcam::VcamRig;

namespace {

/// A world point that shows at screen fractions (x, y from the top) at a depth in a camera's view.
glm::vec3 pointAt(const VirtualCamera& v, float aspect, glm::vec2 screen, float depth) {
  // Inverts the projection: tanY is half the view's height at depth 1, scaled below by depth and,
  // sideways, by aspect. At fov 40, x 0.58 and depth 20 the point lies 0.16 * 20 * 0.364 * 0.571 =
  // 0.67 to the right.
  const float tanY = std::tan(glm::radians(v.fieldOfView()) * 0.5f);
  // Screen y runs down from the top while the camera's own y runs up, hence 0.5 minus y; depth
  // lies along the camera's +z.
  const glm::vec3 local((screen.x - 0.5f) * 2 * depth * tanY * aspect, (0.5f - screen.y) * 2 * depth * tanY,
                        depth);
  // Uses the camera's present pose, so the point keeps its screen place just until the camera
  // moves or turns.
  return v.transform().position() + v.transform().rotation() * local;
}

// Must match the 640 x 1120 screen that VcamRig sets up, or pointAt's x fractions no longer agree
// with framed().
constexpr float kAspect = 640.0f / 1120.0f;

}  // namespace

// With zero damping the body has to cancel the whole error within the frame, whatever the pitch,
// yaw, lens or off-centre screen point.
TEST(VirtualCamera, BodyKeepsTheFollowTargetOnItsScreenPointAtItsDistance) {
  struct Case {
    float screenX, screenY, distance;
    glm::vec3 euler;
    float fov;
  } cases[] = {
      {0.5f, 0.5f, 300, {20, 0, 0}, 18}, {0.5f, 0.2f, 300, {20, 0, 0}, 8},
      {0.5f, 0.7f, 40, {20, 35, 0}, 30}, {0.3f, 0.6f, 60, {45, 200, 0}, 25},
      {0.5f, 0.4f, 150, {80, 0, 0}, 50},
  };
  for (const Case& c : cases) {
    VcamRig rig;
    GameObject* target = rig.target({5, 0, -3});
    VirtualCamera* v = rig.vcam(11, {0, 50, 0}, c.euler, c.fov);
    v->follow().set(target);
    v->body().zones.screenX = c.screenX;
    v->body().zones.screenY = c.screenY;
    v->body().damping = {0, 0, 0};
    v->setCameraDistance(c.distance);
    // Taken before the first frame, so that a turn made by the initial framing would show too.
    const glm::quat rotation = v->transform().rotation();
    for (int frame = 0; frame < 6; ++frame) {
      rig.frame();
      const glm::vec3 seen = rig.framed(target->transform().position());
      EXPECT_NEAR(seen.x, c.screenX, 1e-3f) << c.screenX << "," << c.screenY << " frame " << frame;
      EXPECT_NEAR(seen.y, c.screenY, 1e-3f) << c.screenX << "," << c.screenY << " frame " << frame;
      // The depth tolerance grows with the distance: 0.03 at 300, 0.004 at 40.
      EXPECT_NEAR(seen.z, c.distance, 1e-2f * c.distance / 100);
      // A quaternion and its negative are the same rotation, so an unturned camera may give a dot
      // product of 1 or -1.
      EXPECT_NEAR(std::fabs(glm::dot(v->transform().rotation(), rotation)), 1, 1e-6f);  // it only moves
      // Moved after the checks, so the next frame has to catch up the full step.
      target->transform().setPosition(target->transform().position() + glm::vec3(3, 1, 2));
    }
  }
}

// Follows one camera through the zones in order: inside the dead zone, beyond the soft zone,
// gliding between the two, then with both zones closed. Later steps start from the pose the
// earlier ones left.
TEST(VirtualCamera, BodyLeavesTheDeadZoneAloneAndHoldsTheTargetInTheSoftZone) {
  VcamRig rig;
  GameObject* target = rig.target({0, 0, 0});
  VirtualCamera* v = rig.vcam(11, {0, 10, -20}, {30, 0, 0}, 40);
  v->follow().set(target);
  v->setCameraDistance(20);
  ScreenZones& z = v->body().zones;
  z.deadZoneWidth = 0.2f;  // 0.4 .. 0.6
  z.softZoneWidth = 0.6f;  // 0.2 .. 0.8
  v->body().damping = {1, 1, 1};
  rig.frame();
  EXPECT_NEAR(rig.framed({0, 0, 0}).x, 0.5f, 1e-4f);  // the first frame frames exactly
  const glm::vec3 home = v->transform().position();
  // 0.58 lies inside the dead zone's 0.4 .. 0.6, so ten frames must leave the camera at home and
  // the target off centre.
  target->transform().setPosition(pointAt(*v, kAspect, {0.58f, 0.5f}, 20));
  rig.frame(10);
  EXPECT_LT(glm::length(v->transform().position() - home), 1e-4f);
  EXPECT_NEAR(rig.framed(target->transform().position()).x, 0.58f, 1e-3f);
  // A jump far out: the soft zone's edge at once, then a damped glide to the dead zone's edge.
  target->transform().setPosition(pointAt(*v, kAspect, {0.97f, 0.5f}, 20));
  // 0.97 is past the soft zone's edge at 0.8. That part of the error is taken up in a single frame
  // despite the damping of 1.
  rig.frame();
  EXPECT_NEAR(rig.framed(target->transform().position()).x, 0.8f, 1e-3f);
  float last = 0.8f;
  for (int i = 0; i < 30; ++i) {
    rig.frame();
    const float x = rig.framed(target->transform().position()).x;
    // The small slack lets x stand still between frames but not drift back outwards.
    EXPECT_LT(x, last + 1e-5f);
    EXPECT_GT(x, 0.6f - 1e-4f);
    last = x;
  }
  rig.frame(120);
  // 150 frames after the jump frame, 2.5 seconds, the glide has come to rest at the dead zone's
  // edge, not at the centre.
  EXPECT_NEAR(rig.framed(target->transform().position()).x, 0.6f, 1e-3f);
  // Zones of 0 lock the target on the point.
  z.deadZoneWidth = z.softZoneWidth = 0;
  rig.frame();
  EXPECT_NEAR(rig.framed(target->transform().position()).x, 0.5f, 1e-3f);
}

// The body stage derives the position from the rotation, so turning the camera in place must swing
// it round the target at distance 20. Runs with and without an aim stage on the same target, since
// the two stages must not pull against each other.
TEST(VirtualCamera, TurningAFollowingCameraOrbitsItsTarget) {
  for (bool aimToo : {false, true}) {
    VcamRig rig;
    GameObject* target = rig.target({7, 0, 3});
    VirtualCamera* v = rig.vcam(11, {0, 0, 0}, {30, 0, 0}, 30);
    v->follow().set(target);
    if (aimToo) v->lookAt().set(target);
    v->setCameraDistance(20);
    v->body().damping = {0, 0, 0};
    v->aim().damping = {0, 0};
    rig.frame();
    const glm::vec3 start = v->transform().position();
    for (int step = 1; step <= 12; ++step) {
      // Twelve steps of 30 degrees make one full turn.
      v->transform().rotate({0, 30, 0});  // about its own axes, as a touch rig turns it
      rig.frame();
      EXPECT_NEAR(glm::distance(v->transform().position(), target->transform().position()), 20, 1e-3f);
      const glm::vec3 seen = rig.framed(target->transform().position());
      EXPECT_NEAR(seen.x, 0.5f, 1e-4f);
      EXPECT_NEAR(seen.y, 0.5f, 1e-4f);
      // Half a turn later the camera must be well away from its start; without aim it stands on
      // the opposite side, 40 units off.
      if (step == 6) {
        EXPECT_GT(glm::distance(v->transform().position(), start), 10);
      }
      if (aimToo) {
        // Folds the angle into -180 .. 180 so that a roll just under a full turn counts as near
        // zero: 359.99 becomes -0.01.
        EXPECT_NEAR(std::fmod(v->transform().eulerAngles().z + 180, 360) - 180, 0, 1e-2f);
      }
    }
    // Turned all the way round about its own axes, it is back where it began (the aim stage
    // levels the roll on the way, which turns it about slightly different axes).
    if (!aimToo) {
      EXPECT_LT(glm::distance(v->transform().position(), start), 1e-2f);
    }
  }
}

// Aims at fixed points with no follow target, so the position must stay exactly equal. The
// starting roll of 15 degrees has to be gone after one frame.
TEST(VirtualCamera, AimTurnsTheCameraToKeepTheLookAtTargetOnItsPoint) {
  struct Case {
    glm::vec3 position, target;
    glm::vec2 screen;
  } cases[] = {
      {{0, 0, -10}, {0, 0, 0}, {0.5f, 0.5f}},
      {{0, 20, -30}, {3, 0, 0}, {0.5f, 0.3f}},
      {{5, 2, 5}, {-4, 1, -9}, {0.5f, 0.7f}},
      {{0, 50, -30}, {1, 0, 0.5f}, {0.3f, 0.6f}},
  };
  for (const Case& c : cases) {
    VcamRig rig;
    VirtualCamera* v = rig.vcam(11, c.position, {10, 30, 15}, 35);
    v->lookAt().set(c.target);
    v->aim().zones.screenX = c.screen.x;
    v->aim().zones.screenY = c.screen.y;
    rig.frame();
    const glm::vec3 seen = rig.framed(c.target);
    EXPECT_NEAR(seen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(seen.y, c.screen.y, 1e-3f);
    EXPECT_EQ(v->transform().position(), c.position);                                   // it only turns
    EXPECT_NEAR(std::fmod(v->transform().eulerAngles().z + 180, 360) - 180, 0, 1e-2f);  // and never rolls
  }
  // With a dead zone and damping: still inside, nothing turns; outside, a glide to the zone's edge.
  VcamRig rig;
  VirtualCamera* v = rig.vcam(11, {0, 0, -10}, {0, 0, 0}, 40);
  v->lookAt().set(glm::vec3(0, 0, 0));
  v->aim().zones.deadZoneWidth = v->aim().zones.deadZoneHeight = 0.2f;
  v->aim().damping = {0.5f, 0.5f};
  rig.frame();
  const glm::quat settled = v->transform().rotation();
  // Inside the dead zone, which spans 0.4 .. 0.6 both ways.
  const glm::vec3 inside = pointAt(*v, kAspect, {0.55f, 0.45f}, 10);
  v->lookAt().set(inside);
  rig.frame(5);
  EXPECT_NEAR(std::fabs(glm::dot(v->transform().rotation(), settled)), 1, 1e-6f);
  v->lookAt().set(pointAt(*v, kAspect, {0.75f, 0.5f}, 10));
  // Has to be worked out before the next frame: once the camera turns, the same screen fractions
  // name another world point.
  const glm::vec3 outside = pointAt(*v, kAspect, {0.75f, 0.5f}, 10);
  rig.frame();
  const float first = rig.framed(outside).x;
  // Damping leaves the point between where it appeared, 0.75, and the dead zone's edge, 0.6.
  EXPECT_LT(first, 0.75f);
  EXPECT_GT(first, 0.6f);
  rig.frame(120);
  EXPECT_NEAR(rig.framed(outside).x, 0.6f, 2e-3f);
}

TEST(VirtualCamera, PosesLensAndTargetsAsTheRigReadsThem) {
  VcamRig rig;
  GameObject* pivot = rig.target({0, 0, 0});
  VirtualCamera* one = rig.vcam(11, {0, 30, -40}, {20, 10, 0}, 18);
  VirtualCamera* two = rig.vcam(1, {}, {}, 25);
  one->follow().set(pivot);
  one->setCameraDistance(300);
  EXPECT_EQ(one->followTarget(), pivot);
  EXPECT_FLOAT_EQ(one->cameraDistance(), 300);
  EXPECT_EQ(two->followTarget(), nullptr);
  two->follow().set(glm::vec3(4, 0, 4));  // a fixed point is a target, not an object
  EXPECT_EQ(two->followTarget(), nullptr);
  EXPECT_TRUE(two->follow().isPoint());
  rig.frame();
  // Priority 11 beats 1, so the main camera takes its lens from the first camera.
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 18);

  // Without this the body stage would move the camera off the copied and placed poses in later
  // frames.
  two->follow().clear();
  two->copyPoseFrom(*one);
  EXPECT_EQ(two->transform().position(), one->transform().position());
  EXPECT_NEAR(std::fabs(glm::dot(two->transform().rotation(), one->transform().rotation())), 1, 1e-6f);
  two->transform().setLocalEulerAngles({15, 40, 25});
  // placeAt keeps pitch and yaw but drops the roll of 25 set just above.
  two->placeAt({0, 8, -34});
  const glm::vec3 e = two->transform().eulerAngles();
  EXPECT_EQ(two->transform().position(), glm::vec3(0, 8, -34));
  EXPECT_NEAR(e.x, 15, 1e-3f);
  EXPECT_NEAR(e.y, 40, 1e-3f);
  EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, 0, 1e-3f);
  two->setPriority(20);
  // A cut makes the main camera's pose exactly comparable; a timed blend could still be part way
  // after three frames.
  rig.brain->setDefaultBlend({BlendStyle::Cut, 0});
  rig.frame(3);  // no targets: it stays where it was put
  EXPECT_EQ(rig.camera->transform().position(), glm::vec3(0, 8, -34));
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 25);

  // A followed object that dies leaves the camera where it is.
  one->setPriority(30);
  rig.frame();
  const glm::vec3 before = one->transform().position();
  rig.world.destroy(pivot);
  rig.frame(2);
  // The destroyed object reads back as null instead of a dangling pointer, and the body stage then
  // has nothing to follow.
  EXPECT_EQ(one->followTarget(), nullptr);
  EXPECT_EQ(one->transform().position(), before);
}

// A reference to an object inside the copied tree is redirected to its counterpart in the copy;
// one to an object outside stays shared.
TEST(VirtualCamera, CopiesOfATreeFollowTheirOwnTargets) {
  VcamRig rig;
  GameObject* rigRoot = rig.world.createObject("rig");
  GameObject* pivot = rig.world.createObject("pivot", rigRoot);
  GameObject* cam = rig.world.createObject("cam", rigRoot);
  VirtualCamera* v = cam->addComponent<VirtualCamera>();
  GameObject* outside = rig.target({9, 9, 9});
  v->follow().set(pivot);
  v->lookAt().set(outside);
  GameObject* copy = rig.world.instantiate(*rigRoot);
  VirtualCamera* copied = copy->findDeep("cam")->getComponent<VirtualCamera>();
  EXPECT_EQ(copied->followTarget(), copy->findDeep("pivot"));
  EXPECT_EQ(copied->lookAt().object(), outside);
  // Numbers grow in order of creation, so the copy's comes later.
  EXPECT_GT(copied->number(), v->number());
}

// Once a damped camera has reached its target it stays put bit for bit (rounding noise used to nudge
// it a last bit to and fro every frame, changing the whole view).
TEST(VirtualCamera, ADampedCameraAtRestStaysExactlyWhereItIs) {
  struct Case {
    glm::vec3 target;
    float pitch, yaw, distance, damping;
  } cases[] = {
      {{0, 0, 100}, 20, 0, 219.3f, 0}, {{3, 0, 40}, 50, 30, 150, 1}, {{-57.3f, 2, 13.7f}, 80, 0, 300, 0},
      {{11.1f, 0, -7.7f}, 35, 200, 87.5f, 0.5f},
  };
  for (const Case& c : cases) {
    VcamRig rig;
    GameObject* target = rig.target(c.target);
    // The odd offset and yaw make world positions pass through the parent's transform, where
    // rounding can creep in.
    GameObject* holder = rig.target({1.3f, -0.7f, 2.9f});  // a rig the camera hangs from
    holder->transform().setLocalEulerAngles({0, 17, 0});
    VirtualCamera* v = rig.vcam(11, c.target + glm::vec3(0, 60, -200), {c.pitch, c.yaw, 0}, 50);
    v->gameObject().setParent(holder, true);
    v->follow().set(target);
    v->setCameraDistance(c.distance);
    v->body().damping = glm::vec3(c.damping);
    rig.frame();
    target->transform().setPosition(c.target + glm::vec3(0.5f, 0, 1));
    // Ten seconds, enough for the slowest damping here to settle.
    rig.frame(600);
    const glm::vec3 rest = v->transform().position();
    EXPECT_NEAR(rig.framed(target->transform().position()).z, c.distance, 1e-4f * c.distance);
    int moved = 0;
    for (int i = 0; i < 60; ++i) {
      rig.frame();
      // Compared exactly on purpose: a tolerance would hide a change in the last bit.
      moved += v->transform().position() != rest;
    }
    EXPECT_EQ(moved, 0) << c.pitch;
    // Half a unit along x from the last place, to show that the rest is not a camera that has
    // stopped following.
    target->transform().setPosition(c.target + glm::vec3(1, 0, 1));  // and it still follows
    rig.frame(5);
    EXPECT_NE(v->transform().position(), rest);
  }
}
