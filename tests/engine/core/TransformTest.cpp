/*
 * Checks that cached world poses, and the corners of UI rectangles, stay equal to what the chain
 * of local poses gives after a change anywhere above them. The expected values come from recursive
 * helpers that multiply local matrices and rotations from the root down. The parameterised test
 * fills the caches of a small tree, applies one change, then compares the live objects with those
 * helpers. The remaining tests cover when watchers are told, instantiated copies and laid-out
 * rectangles. Reads matter as much as changes here: a pose has to be read before a change for a
 * stale cache to show.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

/// The world matrix as the chain of local matrices gives it, without any cache.
glm::mat4 chainMatrix(const GameObject& g) {
  // The parent's product stands on the left and is built first, so a leaf gets (a * mid) * leaf.
  // The tests compare floats exactly, and another grouping could round differently.
  const glm::mat4 local = g.transform().localMatrix();
  return g.parent() ? chainMatrix(*g.parent()) * local : local;
}

// Built from rotations alone, so scale anywhere in the chain has no part in the result.
glm::quat chainRotation(const GameObject& g) {
  const glm::quat local = g.transform().localRotation();
  return g.parent() ? chainRotation(*g.parent()) * local : local;
}

/// Two roots; `a` holds mid, mid holds leaf and leaf2; `b` is elsewhere.
struct Tree {
  // Comes first because the initialisers below create their objects in it, and members are
  // initialised in the order they are declared.
  World world;
  GameObject* a = world.createObject("a");
  GameObject* b = world.createObject("b");
  GameObject* mid = world.createObject("mid", a);
  GameObject* leaf = world.createObject("leaf", mid);
  GameObject* leaf2 = world.createObject("leaf2", mid);
  Tree() {
    a->transform().setLocalPosition({10, 0, 0});
    a->transform().setLocalEulerAngles({0, 30, 0});
    b->transform().setLocalPosition({0, -5, 7});
    b->transform().setLocalScale(2);
    mid->transform().setLocalPosition({0, 3, 0});
    mid->transform().setLocalEulerAngles({20, 0, 10});
    leaf->transform().setLocalPosition({1, 1, 1});
    leaf2->transform().setLocalScale({1, 2, 3});
  }
  // The order is fixed, since the test pairs entries with watchers and earlier matrices by index.
  // A case that destroys objects sets their pointers to null, and the null entries keep their
  // places.
  std::vector<GameObject*> live() const { return {a, b, mid, leaf, leaf2}; }
};

// The name becomes part of the test's name, so it must be unique and made only of letters and
// digits.
struct PoseCase {
  const char* name;
  std::function<void(Tree&)> change;
};

class CachedWorldPose : public ::testing::TestWithParam<PoseCase> {};

// Every world pose is read (and cached) first, then the change, then every pose again: each must be
// exactly what the chain of local poses gives.
// Every transform has a watcher too: each one whose world pose changed must have been told.
TEST_P(CachedWorldPose, FollowsEveryChangeDownTheHierarchy) {
  struct Watcher final : TransformWatcher {
    int told = 0;
    void worldPoseChanged() override { ++told; }
  };
  // One for each entry of live(). The vector is never resized, so the addresses handed to
  // addWatcher stay valid.
  std::vector<Watcher> watchers(5);  // outlive the tree
  Tree t;
  std::vector<glm::mat4> before;
  for (std::size_t i = 0; i < t.live().size(); ++i) {
    GameObject* g = t.live()[i];
    before.push_back(g->transform().localToWorld());
    (void)g->transform().rotation();
    g->transform().addWatcher(&watchers[i]);
  }
  GetParam().change(t);
  for (std::size_t i = 0; i < t.live().size(); ++i) {
    GameObject* g = t.live()[i];
    // Destroyed by the case; skipping by index keeps the others matched with their own watcher and
    // matrix.
    if (!g) continue;
    SCOPED_TRACE(g->name());
    // Checked one way only: a watcher may be told although the matrix ends up the same.
    if (g->transform().localToWorld() != before[i]) {
      EXPECT_GT(watchers[i].told, 0);
    }
    EXPECT_EQ(g->transform().localToWorld(), chainMatrix(*g));
    EXPECT_EQ(g->transform().rotation(), chainRotation(*g));
    const glm::vec3 local = g->transform().localPosition();
    // The local position is a point in the parent's space, hence w = 1 to take in the translation.
    // In MoveRoot, a stands at (-4, 2, 9) turned about y, which leaves mid's (0, 3, 0) as it is,
    // so mid is at about (-4, 5, 9).
    EXPECT_EQ(g->transform().position(),
              g->parent() ? glm::vec3(chainMatrix(*g->parent()) * glm::vec4(local, 1)) : local);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Transform, CachedWorldPose,
    ::testing::Values(PoseCase{"MoveRoot",
                               [](Tree& t) {
                                 t.a->transform().setLocalPosition({-4, 2, 9});
                               }},
                      PoseCase{"RotateMiddle",
                               [](Tree& t) {
                                 t.mid->transform().rotate({0, 0, 45});
                               }},
                      PoseCase{"RotateMiddleInWorld",
                               [](Tree& t) {
                                 t.mid->transform().rotate({0, 90, 0}, Space::World);
                               }},
                      PoseCase{"ScaleRoot",
                               [](Tree& t) {
                                 // An uneven scale above turned children shears them, which a
                                 // position, rotation and scale alone could not express; the
                                 // matrix product keeps it.
                                 t.a->transform().setLocalScale({3, 1, 0.5f});
                               }},
                      PoseCase{"WorldPositionOfMiddle",
                               [](Tree& t) {
                                 t.mid->transform().setPosition({1, 2, 3});
                               }},
                      PoseCase{"WorldRotationOfLeaf",
                               [](Tree& t) {
                                 t.leaf->transform().setEulerAngles({0, 0, 90});
                               }},
                      PoseCase{"LookAt",
                               [](Tree& t) {
                                 t.mid->transform().lookAt({50, 0, 50});
                               }},
                      PoseCase{"ReparentKeepingWorldPose", [](Tree& t) { t.mid->setParent(t.b, true); }},
                      PoseCase{"ReparentKeepingLocalPose", [](Tree& t) { t.mid->setParent(t.b, false); }},
                      PoseCase{"ToRoot", [](Tree& t) { t.mid->setParent(nullptr, false); }},
                      PoseCase{"KeptAcrossLoads", [](Tree& t) { t.world.keepAcrossLoads(t.mid); }},
                      PoseCase{"BackUnderTheOldParentAfterARoot",
                               [](Tree& t) {
                                 // Leaf is read while mid is a root, so its cache holds a pose
                                 // without a. Going back to the very same parent must still make
                                 // that pose stale.
                                 t.mid->setParent(nullptr, false);
                                 (void)t.leaf->transform().localToWorld();
                                 t.mid->setParent(t.a, false);
                               }},
                      PoseCase{"DeactivatedParentMoved",
                               [](Tree& t) {
                                 t.a->setActive(false);
                                 t.a->transform().setLocalPosition({0, 100, 0});
                                 t.a->setActive(true);
                               }},
                      PoseCase{"ParentDestroyedAfterTheLeafMovedOut",
                               [](Tree& t) {
                                 // Leaf leaves first, so destroying mid takes only leaf2 with it.
                                 // The destruction is carried out by endFrame, after which both
                                 // pointers would dangle.
                                 t.leaf->setParent(t.b, false);
                                 t.world.destroy(t.mid);
                                 t.world.endFrame();
                                 t.mid = nullptr;
                                 t.leaf2 = nullptr;
                               }},
                      PoseCase{"ParentMovedAfterAChildWasReadAgain",
                               [](Tree& t) {
                                 (void)t.leaf->transform().localToWorld();
                                 // After this move only mid is read again, leaving leaf stale
                                 // below a fresh parent. The turn that follows must reach mid all
                                 // the same.
                                 t.a->transform().setLocalPosition({7, 7, 7});
                                 (void)t.mid->transform().localToWorld();
                                 t.a->transform().setLocalEulerAngles({0, 0, 33});
                               }},
                      PoseCase{"CopiedPose", [](Tree& t) { t.mid->transform().copyFrom(t.b->transform()); }}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

// A watcher is told once when the pose goes stale, again only after the pose was read, and never
// once removed.
TEST(CachedWorldPoseWatchers, AreToldOnceUntilThePoseIsReadAgain) {
  struct Watcher : TransformWatcher {
    int told = 0;
    void worldPoseChanged() override { ++told; }
  } watcher, other;
  Tree t;
  (void)t.leaf->transform().localToWorld();
  t.leaf->transform().addWatcher(&watcher);
  t.leaf->transform().addWatcher(&other);
  t.a->transform().setLocalPosition({1, 2, 3});
  // A second change while leaf's pose is still unread brings no second notice, so the count stays
  // at 1.
  t.mid->transform().setLocalPosition({0, 1, 0});
  EXPECT_EQ(watcher.told, 1);
  (void)t.leaf->transform().position();  // reads the parent's pose only
  t.a->transform().setLocalPosition({1, 2, 4});
  EXPECT_EQ(watcher.told, 1);
  (void)t.leaf->transform().localToWorld();
  // The matrix was read just before, so this move is told again: 1 becomes 2.
  t.a->transform().setLocalPosition({1, 2, 5});
  EXPECT_EQ(watcher.told, 2);
  EXPECT_EQ(other.told, 2);
  t.leaf->transform().removeWatcher(&watcher);
  (void)t.leaf->transform().localToWorld();
  // Keeping the world pose still counts as a change to the remaining watcher, which goes from 2 to
  // 3.
  t.leaf->setParent(t.b, true);
  EXPECT_EQ(watcher.told, 2);
  EXPECT_EQ(other.told, 3);
  t.leaf->transform().removeWatcher(&other);
}

TEST(CachedWorldPoseCopies, AnInstantiatedSubtreeTakesItsNewParentsPose) {
  Tree t;
  (void)t.leaf->transform().localToWorld();
  // The source leaf's matrix is already cached under a. The copy hangs under b, so its leaf must
  // work out its own.
  GameObject* copy = t.world.instantiate(*t.mid, t.b);
  GameObject* copiedLeaf = copy->find("leaf");
  ASSERT_NE(copiedLeaf, nullptr);
  EXPECT_EQ(copiedLeaf->transform().localToWorld(), chainMatrix(*copiedLeaf));
  // Moves the copy's parent only; the original leaf, under a, must keep its pose.
  t.b->transform().setLocalPosition({0, 0, -30});
  EXPECT_EQ(copiedLeaf->transform().localToWorld(), chainMatrix(*copiedLeaf));
  EXPECT_EQ(t.leaf->transform().localToWorld(), chainMatrix(*t.leaf));
}

TEST(CachedWorldPoseRects, ALaidOutParentMovesItsChildsCorners) {
  World world;
  GameObject* canvas = world.createUIObject("canvas");
  canvas->rectTransform()->setSizeDelta({640, 1120});
  GameObject* panel = world.createUIObject("panel", canvas);
  panel->rectTransform()->setAnchors({0, 0}, {0, 0});  // at the canvas's lower left
  GameObject* label = world.createUIObject("label", panel);
  label->rectTransform()->setAnchoredPosition({5, 5});
  const glm::vec3 before = label->rectTransform()->worldCorners()[0];
  panel->rectTransform()->setAnchoredPosition({100, -50});
  EXPECT_EQ(label->rectTransform()->worldCorners()[0], before + glm::vec3(100, -50, 0));
  // The canvas grows by 640 about its middle, so its left edge, where the panel is anchored, moves
  // 640 / 2 = 320 to the left. The height is unchanged, so y stays.
  canvas->rectTransform()->setSizeDelta({1280, 1120});
  EXPECT_EQ(label->rectTransform()->worldCorners()[0], before + glm::vec3(100 - 320, -50, 0));
  EXPECT_EQ(label->transform().localToWorld(), chainMatrix(*label));
}

}  // namespace
