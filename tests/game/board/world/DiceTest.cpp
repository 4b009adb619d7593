#include <set>

#include <gtest/gtest.h>

#include "../DiceFixture.h"
#include "board/world/Cannon.h"
#include "board/world/Dice5.h"
#include "board/world/DiceRoll.h"
#include "board/world/Rock.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

// A bare die: its six face markers on a cube of side 1, in a world of its own.
template <class T = Dice>
T* bareDie(engine::World& world) {
  // The markers are children of the die, so turning it moves them and changes which one is
  // highest. Face n is stored at index n - 1.
  engine::GameObject* g = world.createObject("dice");
  T* d = g->addComponent<T>();
  for (int face = 1; face <= 6; ++face)
    d->diceTransforms.emplace_back(world.createObject("face" + std::to_string(face), g));
  // Half of a face's normal puts its marker at the centre of that side of the unit cube.
  for (int face = 1; face <= 6; ++face)
    d->diceTransforms[face - 1]->transform().setLocalPosition(DiceRoll::faceNormal(face) * 0.5f);
  return d;
}

// A die of the board's physics template at full size, still at a point of the seabed.
Dice* boardDie(DiceFixture& b, glm::vec3 at) {
  engine::GameObject* g = b.h.world().instantiate(*b.scene->diceTemplate, b.scene->dorvalin.get());
  // The scale is set here so that a die which is never thrown has its full size; startDice sets it
  // back to zero.
  g->transform().setLocalScale(Dice::DICE_SCALE);
  g->transform().setPosition(at);
  return g->getComponent<Dice>();
}

// A launch point standing in for the cannon's muzzle: 10 above the seabed, aimed along +z and 30
// degrees up.
engine::GameObject* muzzle(DiceFixture& b) {
  engine::GameObject* m = b.h.world().createObject("testMuzzle");
  m->transform().setPosition({-520, 10, 40});
  // A negative x angle tips the forward axis upwards.
  m->transform().setEulerAngles({-30, 0, 0});
  return m;
}

}  // namespace

TEST(Dice, TheFaceIsTheHighestMarkerAndATieGoesToTheLowerFace) {
  engine::World world;
  Dice* d = bareDie(world);
  struct Row {
    glm::vec3 euler;
    int32_t face;
  } rows[] = {
      {{0, 0, 0}, 1},   {{180, 0, 0}, 6}, {{90, 0, 0}, 2},  {{-90, 0, 0}, 5}, {{0, 0, 90}, 3},
      {{0, 0, -90}, 4}, {{0, 45, 0}, 1},  {{30, 0, 20}, 1}, {{0, 0, 60}, 3},  {{-70, 120, 0}, 5},
  };
  // With {0, 0, 60}, marker 1 drops to 0.5 x cos 60 = 0.25 while marker 3 rises to 0.5 x sin 60 =
  // 0.43, so the face is 3. A turn about y alone, as in {0, 45, 0}, leaves the heights as they
  // were.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.euler.x << " " << r.euler.y << " " << r.euler.z);
    d->transform().setEulerAngles(r.euler);
    EXPECT_EQ(d->getResult(), r.face);
  }
  // Markers moved to the very same height: the lower face wins, whichever order they are met in.
  struct Tie {
    int a, b, face;
  } ties[] = {{1, 3, 1}, {5, 2, 2}, {6, 4, 4}};
  for (const Tie& t : ties) {
    SCOPED_TRACE(testing::Message() << t.a << " level with " << t.b);
    // The die is set upright first because a turned parent could round two equal heights
    // differently and break the tie.
    d->transform().setEulerAngles({0, 0, 0});
    // All markers are first lowered by 1, which leaves the highest at -0.5, so the pair placed at
    // height 2 below is clearly on top. Their x positions differ to show that height alone
    // decides.
    for (int face = 1; face <= 6; ++face)
      d->diceTransforms[face - 1]->transform().setLocalPosition(DiceRoll::faceNormal(face) * 0.5f -
                                                                glm::vec3(0, 1, 0));
    for (int face : {t.a, t.b})
      d->diceTransforms[face - 1]->transform().setLocalPosition({0.3f * face, 2, 0});
    EXPECT_EQ(d->getResult(), t.face);
  }
}

TEST(Dice, ATicketDieCountsItsNumberWhateverFaceLiesUpAndADieWithoutMarkersCountsOne) {
  engine::World world;
  Dice5* five = bareDie<Dice5>(world);
  // A plain die would count 1, 6 and 3 in these three positions.
  for (glm::vec3 e : {glm::vec3(0), glm::vec3(180, 0, 0), glm::vec3(0, 0, 90)}) {
    five->transform().setEulerAngles(e);
    EXPECT_EQ(five->getResult(), 5);
  }
  engine::GameObject* g = world.createObject("broken");
  EXPECT_EQ(g->addComponent<Dice>()->getResult(), 1) << "a safe face, and a logged error";
}

TEST(Dice, AGivenFacePlaysItsScriptedRollAndAnyOtherValueRollsFreely) {
  DiceFixture b;
  engine::GameObject* m = muzzle(b);
  // 0 and 7 lie just outside the faces 1 to 6 and so roll freely; 4 is a real face and gets the
  // scripted roll.
  for (int32_t setResult : {0, 7, 4}) {
    SCOPED_TRACE(setResult);
    Dice* d = boardDie(b, {0, 0, 0});
    d->startDice(m, setResult);
    const engine::Animator& a = *d->animator;
    EXPECT_EQ(a.enabled(), setResult == 4);
    for (int face = 1; face <= 6; ++face)
      EXPECT_EQ(a.getBool("dice" + std::to_string(face)), setResult == 4 && face == 4) << face;
    // In a scripted roll the animation moves the body, so it must be kinematic; otherwise gravity
    // and contacts would push it off the script.
    EXPECT_EQ(d->rb->isKinematic(), setResult == 4);
    EXPECT_EQ(d->transform().localScale(), glm::vec3(0)) << "it grows from nothing";
    EXPECT_EQ(d->transform().position(), m->transform().position());
    // Drag starts at zero because a contact during the roll is what raises it.
    EXPECT_EQ(d->rb->drag(), 0);
    EXPECT_EQ(d->rb->angularDrag(), 0);
    if (setResult != 4) {
      // Impulse over mass: 25 along the muzzle's forward and 5 along its right.
      const glm::vec3 v = d->rb->velocity();
      EXPECT_NEAR(glm::dot(v, m->transform().forward()), Dice::HASSHA_FORWARD / d->rb->mass(), 1e-3f);
      EXPECT_NEAR(glm::dot(v, m->transform().right()), Dice::HASSHA_RIGHT / d->rb->mass(), 1e-3f);
    }
  }
  b.seconds(Dice::DICE_SCALE_TIME + 0.1);
}

TEST(Dice, EveryScriptedRollComesToRestOnTheSeabedWithItsFaceUp) {
  DiceFixture b;
  engine::GameObject* m = muzzle(b);
  for (int face = 1; face <= 6; ++face) {
    SCOPED_TRACE(face);
    Dice* d = boardDie(b, {0, 0, 0});
    d->startDice(m, face);
    // The extra 0.2 s takes the die past the end of the script, so the face is read at rest.
    b.seconds(DiceRoll::length() + 0.2);
    EXPECT_EQ(d->getResult(), face);
    EXPECT_EQ(d->transform().localScale(), glm::vec3(Dice::DICE_SCALE));
    // Lossy scale is the size in the world with the parents' scales included, so this is the
    // height of the die's centre when it lies flat.
    const float half = 0.5f * d->transform().lossyScale().x;
    const glm::vec3 p = d->transform().position();
    // The ground below: the first static collider a ray from above meets.
    float ground = -1e9f;
    auto& physics = b.h.world().module<engine::PhysicsWorld>();
    for (const engine::RaycastHit& hit :
         physics.raycastAll(engine::Ray(p + glm::vec3(0, 50, 0), {0, -1, 0}), 200))
      if (!hit.rigidbody && ground < -1e8f) ground = hit.point.y;
    EXPECT_NEAR(p.y, ground + half, 0.01f) << "lying flat on the ground";
    EXPECT_GT(d->transform().position().z, m->transform().position().z + 20) << "thrown forward";
    // Removed before the next throw so that each die rolls alone and cannot be knocked by the last
    // one.
    b.h.world().destroy(&d->gameObject());
  }
}

TEST(Dice, OnlyContactsWhileTheDiceRollPlayTheBounceAndDampTheDie) {
  DiceFixture b;
  Dice* d = boardDie(b, {-520, 6, 40});
  // The die was copied from the template by the test, so it is linked by hand to the scene whose
  // diceEvent it checks on contact.
  d->gameScene = engine::Ref<GameScene>(b.scene);
  // States 3 and 5 are the neighbours of the rolling state 4; a contact in either must add no
  // sound and no drag.
  for (int32_t state : {3, 5}) {
    const int before = DiceFixture::played("サイコロが跳ね返る音_ボヨン");
    b.scene->diceEvent = state;
    d->onCollisionEnter(engine::Collision{});
    // Parked where the machine waits, for the sound queue's frame.
    b.scene->diceEvent = 7;
    b.frame();
    EXPECT_EQ(DiceFixture::played("サイコロが跳ね返る音_ボヨン"), before) << state;
    EXPECT_EQ(d->rb->drag(), 0) << state;
  }
  // A real landing while the machine waits for rest (kept there: no die is in the throw).
  b.scene->diceTimeOut = -100;
  b.scene->diceEvent = 4;
  const int before = DiceFixture::played("サイコロが跳ね返る音_ボヨン");
  // No collision is faked this time: the die falls from its starting height, and drag above zero
  // marks the moment it lands.
  EXPECT_TRUE(b.h.until([&] { return d->rb->drag() > 0; }, 120));
  // The sound goes through a queue, so it needs these frames before it can be counted.
  b.frame(2);
  EXPECT_EQ(d->rb->drag(), Dice::BOUND_DRAG);
  EXPECT_EQ(d->rb->angularDrag(), Dice::BOUND_ANGULAR_DRAG);
  EXPECT_EQ(DiceFixture::played("サイコロが跳ね返る音_ボヨン"), before + 1);
  b.scene->diceEvent = 0;
}

TEST(Dice, TheTurretTurnsWithTheCameraOnlyWhileAimingAndFiringPlaysTheTimeline) {
  DiceFixture b;
  Cannon& cannon = *b.scene->cannon;
  engine::Transform& turret = cannon.mawasu->transform();
  b.openControls();
  // Gives the camera time to reach the aiming state 2, which the turret follows.
  b.seconds(1.2);
  ASSERT_EQ(b.rig().cameraState, 2);
  const auto cameraYaw = [&] { return b.rig().mainCamera->transform().eulerAngles().y; };
  EXPECT_NEAR(turret.eulerAngles().y, cameraYaw(), 0.5f);
  EXPECT_NEAR(turret.eulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(turret.eulerAngles().z, 0, 1e-3f);
  // The muzzle points along the turret, 30 degrees up.
  const glm::vec3 f = cannon.group085->transform().forward();
  // The muzzle's direction is flattened to the ground plane to compare headings. Its height is
  // checked separately: sin 30 = 0.5.
  const glm::vec3 t = turret.forward();
  EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(f.x, 0, f.z)), t), 1, 1e-3f);
  EXPECT_NEAR(f.y, 0.5f, 1e-3f);
  b.press(2);
  const float kept = turret.eulerAngles().y;
  // The camera is swung away after aiming has ended, so a turret that still followed it would
  // leave the angle kept above.
  b.rig().setViewFollowEulerAnglesY(90);
  b.seconds(1.5);
  EXPECT_NE(b.rig().cameraState, 2);
  EXPECT_FLOAT_EQ(turret.eulerAngles().y, kept);
  const int before = DiceFixture::played("サイコロ発射音_ポンッ");
  cannon.startCannon();
  b.frame(3);
  EXPECT_TRUE(cannon.playableDirector->isPlaying());
  EXPECT_EQ(DiceFixture::played("サイコロ発射音_ポンッ"), before + 1);
  // One second outlasts the firing timeline, which moves the barrel and must leave it at its
  // resting position.
  b.seconds(1);
  EXPECT_FALSE(cannon.playableDirector->isPlaying());
  EXPECT_EQ(cannon.group085->find("barrel")->transform().localPosition(), glm::vec3(0, 0, 1))
      << "back in place";
}

TEST(Dice, ARockTakesPartOnlyWhileTheDiceRollAndTheirSquaresAreMarked) {
  DiceFixture b;
  engine::GameObject* g = b.h.world().createObject("rock", b.scene->dorvalin.get());
  auto* rock = g->addComponent<Rock>();
  rock->gameScene = engine::Ref<GameScene>(b.scene);
  // The rock is built by hand, so its links to the scene and to its collider have to be set before
  // its first frame.
  rock->boxCollider = engine::Ref<engine::BoxCollider>(g->addComponent<engine::BoxCollider>());
  b.frame();
  EXPECT_FALSE(rock->boxCollider->enabled());
  b.st().kayaku = 3;
  b.openControls();
  b.press(1);
  // A whole throw; the rock steps after the board, so it sees each frame's final state.
  std::set<int32_t> seen;
  // The loop ends when the machine is back at 0 or waits at 7, and the frame limit covers a throw
  // that never settles.
  for (int i = 0; i < 900 && b.scene->diceEvent != 0 && b.scene->diceEvent != 7; ++i) {
    b.frame();
    const int32_t state = b.scene->diceEvent;
    seen.insert(state);
    // The collider must be on in states 4 and 5 and off again by 6, checked on each frame and not
    // just at the changes.
    EXPECT_EQ(rock->boxCollider->enabled(), state == 4 || state == 5) << state;
  }
  EXPECT_TRUE(seen.count(4) && seen.count(5) && seen.count(6));
}
