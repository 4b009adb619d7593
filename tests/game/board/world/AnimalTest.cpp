/*
 * Checks how sea animals swim round a loop of points and how a press on one counts as a tap. A
 * helper builds an animal with its end and control points, and nextTargetPoint starts the first
 * leg; after that each frame moves it a fixed distance until the leg ends and the next begins.
 * Positions and target numbers are compared frame by frame, so the expected values depend on the
 * exact number of frames run. The gold whale differs by stopping after one pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../BoardFixture.h"
#include "../hud/HudTaps.h"
#include "board/layout/BoardModels.h"
#include "board/progression/MokutekichiPop.h"
#include "board/world/Animal.h"
#include "board/world/AnimalSpecies.h"
#include "board/world/GoldKujira.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

namespace {

// An animal of species T with legs to the given end points (control points at the legs' midpoints
// unless given), standing at the first point.
template <class T>
T& swimmer(BoardFixture& b, const std::vector<glm::vec3>& ends, std::vector<glm::vec3> controls = {}) {
  // The animal and its points are all placed under the same scene root, so their coordinates share
  // one frame of reference.
  engine::GameObject* root = b.scene->dorvalin.get();
  engine::GameObject* g = BoardModels::node(root, "testAnimal", ends[0]);
  T* a = g->addComponent<T>();
  for (std::size_t i = 0; i < ends.size(); ++i) {
    a->endPoints.emplace_back(BoardModels::node(root, "end", ends[i]));
    // Control point i belongs to the leg that ends at point i, so point 0 pairs with the last
    // point. With three points, i = 0 gives (0 + 3 - 1) % 3 = 2; adding the size first keeps the
    // unsigned index from wrapping below zero.
    const glm::vec3 prev = ends[(i + ends.size() - 1) % ends.size()];
    a->chukanPoints.emplace_back(
        BoardModels::node(root, "control", i < controls.size() ? controls[i] : (prev + ends[i]) * 0.5f));
  }
  return *a;
}

glm::vec3 at(const Animal& a) {
  return a.transform().position();
}

}  // namespace

TEST(Animal, TheTwentySpeciesAndTheWhaleSwimTheirOwnSpeeds) {
  BoardFixture b;
  struct Case {
    float speed, expected;
  } cases[] = {
      {swimmer<RyuuguunoTsukai>(b, {{0, 0, 0}}).moveSpeed, 0.2f},
      {swimmer<SeeDragon>(b, {{0, 0, 0}}).moveSpeed, 0.1f},
      {swimmer<Shachi>(b, {{0, 0, 0}}).moveSpeed, 0.3f},
      {swimmer<Shirakansu>(b, {{0, 0, 0}}).moveSpeed, 0.1f},
      {swimmer<ShironagasuKujira>(b, {{0, 0, 0}}).moveSpeed, 0.4f},
      {swimmer<Kurione>(b, {{0, 0, 0}}).moveSpeed, 0.1f},
      {swimmer<Manbo>(b, {{0, 0, 0}}).moveSpeed, 0.1f},
      {swimmer<Kumanomi>(b, {{0, 0, 0}}).moveSpeed, 0.2f},
      {swimmer<Animal>(b, {{0, 0, 0}}).moveSpeed, 0.2f},
      {swimmer<GoldKujira>(b, {{0, 0, 0}}).moveSpeed, 1.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(c.speed, c.expected);
  // Every animal number has its template with a species of its own speed.
  for (std::size_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const Animal* a = b.scene->animalTemplates[n]->getComponent<Animal>();
    ASSERT_NE(a, nullptr);
    // A plain Animal swims at 0.2, which is inside the range checked below, so the type name is
    // what catches a template without its own species.
    EXPECT_NE(std::string(a->typeName()), "Animal");
    EXPECT_GE(a->moveSpeed, 0.1f);
    EXPECT_LE(a->moveSpeed, 0.4f);
  }
}

TEST(Animal, LegsRunAtAFixedDistanceAFrameAndTheNextLegStartsWhereItStands) {
  BoardFixture b;
  // A straight leg of length 1 with its control point at the midpoint, at 0.4 a frame.
  ShironagasuKujira& a = swimmer<ShironagasuKujira>(b, {{0, 50, 0}, {1, 50, 0}});
  // The animal stands at point 0, so the first call aims it at point 1.
  a.nextTargetPoint();
  ASSERT_EQ(a.targetPointNo, 1);
  // Steps of 0.4 reach 0.4 and 0.8. A third would reach 1.2, beyond the leg's length of 1, so that
  // frame ends the leg and x stays at 0.8.
  const float expected[] = {0.4f, 0.8f, 0.8f};
  for (float x : expected) {
    b.frame();
    EXPECT_NEAR(at(a).x, x, 1e-4f);
  }
  EXPECT_EQ(a.targetPointNo, 0) << "the third frame ended the leg without moving";
  EXPECT_NEAR(a.startPosition.x, 0.8f, 1e-4f) << "the next leg starts from 0.8 of the way";
  // The leg back to x = 0 is measured from where the animal stands, so it is 0.8 long rather than
  // 1.
  EXPECT_NEAR(a.disMax, 0.8f, 1e-4f);

  // Stop mid-leg, then start: the same leg goes on from where it stopped.
  ShironagasuKujira& c = swimmer<ShironagasuKujira>(b, {{0, 60, 0}, {10, 60, 0}});
  c.nextTargetPoint();
  // Two steps of 0.4 on a leg of length 10 stop it at 0.8, far from the end, so the single step
  // after the restart must give 1.2 with the target unchanged.
  b.frame(2);
  c.moveStop();
  b.frame(5);
  EXPECT_NEAR(at(c).x, 0.8f, 1e-4f);
  c.moveStart();
  b.frame();
  EXPECT_NEAR(at(c).x, 1.2f, 1e-4f);
  EXPECT_EQ(c.targetPointNo, 1);
}

TEST(Animal, AThreePointLoopRunsItsLegsInOrderAndAZeroLengthLegEndsAtOnce) {
  BoardFixture b;
  Animal& a = swimmer<Shachi>(b, {{0, 40, 0}, {6, 40, 0}, {6, 40, 6}});
  a.nextTargetPoint();
  std::vector<int32_t> legs{a.targetPointNo};
  // Seven entries cover two full laps and the start of a third. The frame limit ends the loop if
  // the animal gets stuck on a leg.
  for (int i = 0; i < 400 && legs.size() < 7; ++i) {
    b.frame();
    // The target stays the same for a whole leg, so only changes are recorded.
    if (a.targetPointNo != legs.back()) legs.push_back(a.targetPointNo);
  }
  EXPECT_EQ(legs, (std::vector<int32_t>{1, 2, 0, 1, 2, 0, 1}));

  Animal& still = swimmer<Kumanomi>(b, {{0, 60, 0}, {0, 60, 0}});
  still.nextTargetPoint();
  EXPECT_EQ(still.disMax, 0);
  b.frame();
  EXPECT_EQ(still.targetPointNo, 0) << "a leg of no length ends in its first frame";
  // The exact comparison would also fail on a NaN, which dividing by a zero leg length could
  // produce.
  EXPECT_EQ(at(still), glm::vec3(0, 60, 0));
}

TEST(Animal, TheGoldWhaleSwimsOnePassAndVanishesUntilSentAgain) {
  BoardFixture b;
  GoldKujira& w = swimmer<GoldKujira>(b, {{0, 80, 0}, {30, 80, 0}, {30, 80, 30}});
  w.nextTargetPoint();
  int frames = 0;
  // Vanishing is seen as the object turning inactive; the limit of 200 frames stops the wait if
  // that never happens.
  while (w.gameObject().activeSelf() && frames < 200) {
    b.frame();
    ++frames;
  }
  EXPECT_FALSE(w.gameObject().activeSelf());
  EXPECT_EQ(w.targetPointNo, 0) << "it vanished at the end of the leg back to point 0";
  // 30 + 30 + 42.4 units at 1.5 a frame, each leg's last step short of its end.
  EXPECT_GT(frames, 60);
  EXPECT_LT(frames, 75);
  // The same call that starts a leg also brings the hidden whale back and aims it at point 1
  // again.
  w.nextTargetPoint();
  EXPECT_TRUE(w.gameObject().activeSelf());
  EXPECT_EQ(w.targetPointNo, 1);
}

TEST(Animal, ATapIsAQuickPressThatStaysPut) {
  BoardFixture b;
  GameScene& s = *b.scene;
  s.mokutekichiPop->gameObject().setActive(false);
  // The camera's pivot gives a spot that is in view. With a single point and no call to
  // nextTargetPoint, the animal stays there for all the presses.
  engine::GameObject* pivot = s.cameraViewer->cameraViewChild.get();
  // An animal with a big tap box, still, in the middle of the board's view.
  Animal& a = swimmer<Animal>(b, {pivot->transform().position() + glm::vec3(0, 2, 0)});
  a.gameObject().addComponent<engine::BoxCollider>()->setSize({12, 12, 12});
  b.frame(2);
  const glm::vec2 centre{320, 560};
  struct Case {
    const char* name;
    int holdFrames;
    glm::vec2 drag;
    bool tap;
  } cases[] = {
      {"a quick press", 3, {0, 0}, true},
      {"held 0.15 s", 10, {0, 0}, false},
      {"moved 15 units", 3, {0, -15}, false},
      {"moved 14 units", 3, {14, 0}, true},
  };
  // The cases sit on both sides of each limit: 3 frames is a tap and 10 is not, a drag of 14 units
  // is a tap and one of 15 is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared by hand so that a tap from an earlier case cannot pass for this one.
    a.onButtonFlg = 0;
    b.down(0, centre);
    b.frame(1);
    // The press lands at the centre first and moves a frame later, so the distance is measured
    // from the point pressed. This adds one frame to the hold, 4 instead of 3, which is still
    // short enough for a tap.
    if (c.drag != glm::vec2(0)) {
      b.move(0, centre + c.drag);
      b.frame(1);
    }
    b.frame(c.holdFrames - 1);
    b.up(0, centre + c.drag);
    b.frame(1);
    EXPECT_EQ(a.onButtonFlg, c.tap ? 1 : 0);
  }
}
