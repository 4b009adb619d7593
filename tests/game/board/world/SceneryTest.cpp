/*
 * Steps the board's decorative components by counted frames and compares their angles and heights
 * with values worked out by hand. Most tests put one component on the single prop of Scenery, set
 * its fields and run frames; one loads the whole board to see the scenery in place. Angles read
 * back between 0 and 360, so -5 appears as 355 and -70 as 290. The spin and the key mover are also
 * checked at other frame lengths, because their motion goes by elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/world/Bubble.h"
#include "board/world/CharacterController.h"
#include "board/world/Compass.h"
#include "board/world/Furiko.h"
#include "board/world/Haguruma.h"
#include "board/world/Kaisou.h"
#include "board/world/LightImprove.h"
#include "board/world/Pukapuka.h"
#include "board/world/Rotate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// The prop is created from the world in its initializer, so world must stay declared before
// object.
struct Scenery {
  engine::World world;
  engine::GameObject* object = world.createObject("prop");
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i)
      world.frame(dt);
  }
  // Axis 0, 1 and 2 stand for x, y and z.
  float angle(int axis) const { return object->transform().localEulerAngles()[axis]; }
};

TEST(Scenery, APendulumSwingsFrameByFrameAndTurnsAtItsClamps) {
  Scenery s;
  s.object->transform().setLocalEulerAngles({0, 0, 0});
  Furiko* f = s.object->addComponent<Furiko>();
  f->xyzFlg = 2;
  s.frames(1);
  EXPECT_EQ(f->xyzMin, 290);
  EXPECT_NEAR(s.angle(2), 355, 1e-3) << "it starts towards negative angles, 5 at the centre";
  s.frames(1);
  // The step shrinks with distance from the centre: at 5 degrees it is 5 * (1 - 5 / 73.5) = 4.66,
  // giving 350.34. The 1.05 keeps the step above zero even at 70, so the end is reached and the
  // swing can turn.
  EXPECT_NEAR(s.angle(2), 355 - 5 * (1 - 5 / 70.0f / 1.05f), 1e-3);

  // Frame by frame towards -70: the step shrinks to about 0.24 and the clamp holds it at 290.
  float last = s.angle(2);
  int frames = 0;
  // The turning frame is left out of the falling check because the clamp sets its angle. On the
  // way from 350 down to 290 the reading does not wrap, so a plain comparison works.
  while (!f->rotationXYZPlusFlg && frames < 1000) {
    s.frames(1);
    ++frames;
    if (!f->rotationXYZPlusFlg) {
      EXPECT_LT(s.angle(2), last);
      last = s.angle(2);
    }
  }
  EXPECT_NEAR(s.angle(2), 290, 1e-3);
  // Without the slowing, 70 degrees at 5 a frame would take only 14 frames.
  EXPECT_GT(frames, 20);

  // The table of the Part's clamp cases: at +70 with the flag set, at -70 with it clear.
  const struct {
    float start;
    bool flag;
    float after;
    bool flagAfter;
  } cases[] = {{70, true, 70, false}, {290, false, 290, true}, {69.9f, true, 70, false}, {0, true, 5, true}};
  // Each row sets both angle and direction, so the order does not matter. From 69.9 the step is
  // about 0.245, which would pass 70; it is held at 70 and the flag clears. From 0 with the flag
  // set, the full step of 5 goes upwards.
  for (const auto& c : cases) {
    s.object->transform().setLocalEulerAngles({0, 0, c.start});
    f->rotationXYZPlusFlg = c.flag;
    s.frames(1);
    EXPECT_NEAR(s.angle(2), c.after, 1e-3) << c.start;
    EXPECT_EQ(f->rotationXYZPlusFlg, c.flagAfter) << c.start;
  }
}

TEST(Scenery, APendulumSwingsAboutTheAxisItIsGiven) {
  for (int axis : {0, 1}) {
    Scenery s;
    s.object->addComponent<Furiko>()->xyzFlg = axis;
    s.frames(1);
    EXPECT_NEAR(s.angle(axis), 355, 1e-3) << axis;
  }
}

TEST(Scenery, SeaweedSwaysAtAConstantSpeedBetweenItsEnds) {
  Scenery s;
  Kaisou* k = s.object->addComponent<Kaisou>();
  k->zPlus = 0.7f;
  s.frames(1);
  EXPECT_NEAR(s.angle(2), 359.3, 1e-3);
  // 5 / 0.7: the eighth frame passes -5 and is held there, turning back.
  s.frames(7);
  EXPECT_NEAR(s.angle(2), 355, 1e-3);
  EXPECT_TRUE(k->rotationZPlusFlg);
  s.frames(1);
  EXPECT_NEAR(s.angle(2), 355.7, 1e-3);
  // From -4.3, thirteen frames reach 4.8 and the fourteenth would reach 5.5, so it is held at 5
  // and the direction turns.
  s.frames(14);
  EXPECT_NEAR(s.angle(2), 5, 1e-3);
  EXPECT_FALSE(k->rotationZPlusFlg);
}

TEST(Scenery, AFloatFirstSinksByOneThenRisesByTwo) {
  Scenery s;
  s.object->transform().setLocalPosition({0, 3, 0});
  Pukapuka* p = s.object->addComponent<Pukapuka>();
  p->yPlus = 0.03f;
  // 33 frames of 0.03 sink it 0.99 to 2.01, just short of the turn. The next would reach 1.98 and
  // is held at 2.
  s.frames(33);
  EXPECT_NEAR(s.object->transform().localPosition().y, 2.01, 1e-4);
  EXPECT_FALSE(p->positionYPlusFlg);
  s.frames(1);
  EXPECT_NEAR(s.object->transform().localPosition().y, 2, 1e-4);
  EXPECT_TRUE(p->positionYPlusFlg);
  // 67 frames would rise 2.01 from the bottom, so the last is held at 4. Both ends lie 1 from
  // yInit, which must keep the starting height of 3.
  s.frames(67);
  EXPECT_NEAR(s.object->transform().localPosition().y, 4, 1e-4);
  EXPECT_FALSE(p->positionYPlusFlg);
  EXPECT_EQ(p->yInit, 3);
}

TEST(Scenery, ACogTurnsItsWayAboutItsAxis) {
  const struct {
    int axis, direction;
    glm::vec3 after;
  } cases[] = {{2, 0, {0, 0, 350}}, {2, 1, {0, 0, 10}}, {0, 3, {10, 0, 0}}, {1, 0, {0, 350, 0}}, {3, 1, {0, 0, 0}}};
  // Two frames at speed 5 turn 10 degrees. Direction 0 turns backwards, so 350 is expected; 1 and
  // 3 turn forwards. Axis 3 is none of the three and leaves the prop still.
  for (const auto& c : cases) {
    Scenery s;
    Haguruma* h = s.object->addComponent<Haguruma>();
    h->rotateXYZ = c.axis;
    h->rotateDirection = c.direction;
    h->rotateSpeed = 5;
    s.frames(2);
    const glm::vec3 e = s.object->transform().localEulerAngles();
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(std::fmod(e[i] + 360, 360), c.after[i], 1e-3) << c.axis << " " << c.direction;
  }
}

TEST(Scenery, APropSpinsFortyFiveDegreesASecondAtAnyFrameRate) {
  for (int rate : {30, 60, 144}) {
    Scenery s;
    s.object->addComponent<Rotate>();
    // As many frames as the rate make one second, whatever the frame length.
    s.frames(rate, 1.0f / static_cast<float>(rate));
    EXPECT_NEAR(s.angle(1), 45, 0.05) << rate;
    s.frames(rate, 1.0f / static_cast<float>(rate));
    EXPECT_NEAR(s.angle(1), 90, 0.05) << rate;
  }
}

TEST(Scenery, ABubbleFacesTheCameraAndALightTakesItsBias) {
  Scenery s;
  engine::GameObject* eye = s.world.createObject("Main Camera");
  eye->addComponent<engine::Camera>();
  eye->transform().setLocalEulerAngles({30, 120, 0});
  s.object->addComponent<Bubble>();
  s.object->addComponent<engine::Light>();
  s.object->addComponent<LightImprove>()->setBias = -0.5f;
  s.frames(1);
  const glm::vec3 facing = s.object->transform().forward(), camera = eye->transform().forward();
  // A dot product of 1 means both look the same way: the bubble copies the camera's direction and
  // does not turn towards its position.
  EXPECT_NEAR(glm::dot(facing, camera), 1, 1e-4);
  EXPECT_EQ(s.object->getComponent<engine::Light>()->shadowBias(), -0.5f);
}

TEST(Scenery, TheBoardsSceneryMovesAndItsCompassFollowsTheCamera) {
  BoardFixture board;
  engine::World& world = board.h.world();
  // Lower bounds only, so adding more scenery does not break the test.
  EXPECT_GT(world.findObjectsOfType<Kaisou>().size(), 50u) << world.findObjectsOfType<Kaisou>().size();
  for (std::size_t count : {world.findObjectsOfType<Furiko>().size(), world.findObjectsOfType<Pukapuka>().size(),
                            world.findObjectsOfType<Haguruma>().size(), world.findObjectsOfType<Bubble>().size(),
                            world.findObjectsOfType<Rotate>().size()})
    EXPECT_GE(count, 10u) << count;
  const auto compasses = world.findObjectsOfType<Compass>();
  ASSERT_EQ(compasses.size(), 1u);
  board.rig().setViewFollowEulerAnglesY(75);
  board.seconds(2);
  // Two seconds let the view settle near 75. The compass is then compared with the heading
  // actually read, one frame later, and shows the camera's y angle as its own z.
  const float heading = board.rig().mainCamera->transform().eulerAngles().y;
  EXPECT_NEAR(heading, 75, 1);
  board.frame();
  EXPECT_NEAR(compasses[0]->transform().eulerAngles().z, heading, 1e-2);
}

TEST(Scenery, TheDevelopersMoverFliesByTheKeysAndLetsTheCursorGoOnEscape) {
  Scenery s;
  s.object->transform().setLocalEulerAngles({0, 90, 0});
  auto* mover = s.object->addComponent<CharacterController>();
  engine::Keyboard& keys = s.world.module<engine::Keyboard>();
  // The first frame locks the cursor, and with no key down the prop must not move.
  s.frames(1);
  EXPECT_TRUE(keys.cursorLocked());
  EXPECT_EQ(s.object->transform().localPosition(), glm::vec3(0));
  keys.keyEvent("w", true);
  s.frames(60);
  // Forward in its own space: turned 90 degrees about y, that is world +x; 10 units a second.
  EXPECT_NEAR(s.object->transform().localPosition().x, 10, 1e-3);
  EXPECT_NEAR(s.object->transform().localPosition().z, 0, 1e-3);
  // The field holds the move of one frame, not a speed per second.
  EXPECT_NEAR(mover->translation, 10.0f / 60, 1e-5);
  // Sprinting to the left at half the frame rate: twice the move per frame.
  keys.keyEvent("left shift", true);
  // Releasing w leaves only the sideways move, so translation must fall back to 0.
  keys.keyEvent("w", false);
  keys.keyEvent("a", true);
  s.frames(1, 1.0f / 30);
  EXPECT_NEAR(mover->straffe, -1000.0f / 30, 1e-2);
  EXPECT_EQ(mover->translation, 0);
  // Left is negative in straffe, but with the prop turned 90 degrees about y its left is world +z.
  // Sprinting covers 1000 units a second, so a frame of 1/30 s moves it 33.3.
  EXPECT_NEAR(s.object->transform().localPosition().z, 1000.0f / 30, 1e-2);
  keys.keyEvent("escape", true);
  s.frames(1);
  EXPECT_FALSE(keys.cursorLocked());
}

}  // namespace
