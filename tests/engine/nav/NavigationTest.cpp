/*
 * Bakes small navigation meshes and checks what path, raycast and nearest-point queries return on
 * them, and how bakes are refused, replaced or run on workers. Geometry comes either straight from
 * a NavGeometry through bakeGeometry, or from NavWalkable components in the fixture's world
 * through bake and startBake. The surface number ties a bake to the queries that read its mesh.
 * Many expected numbers rest on one fact: a strip 2 wide stays walkable to about 0.5 either side
 * of its middle. A worker bake runs from startBake to finishBake, and the surface keeps its old
 * mesh until the finish.
 */
#include "engine/nav/Navigation.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/DrawGate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "support/NavNetworks.h"

namespace {

using engine::NavPathStatus;

// Googletest builds a new fixture for each test, so no mesh or object carries over from one to the
// next.
class NavigationTest : public testing::Test {
 protected:
  // Bakes onto surface 0. A failed ASSERT_TRUE returns from this helper alone, so the calling test
  // runs on after it.
  void bake(const engine::NavGeometry& g) {
    const engine::NavBakeReport r = nav.bakeGeometry(0, navtest::railSettings(), g);
    ASSERT_TRUE(r.ok) << r.error;
  }
  // True when `p` lies on the mesh (its nearest mesh point is itself, heights aside).
  bool onMesh(const glm::vec3& p, int surface = 0) {
    // An empty result means that no mesh lies within search reach, which counts as off the mesh.
    auto q = nav.nearestPoint(surface, p);
    return q && std::abs(q->x - p.x) < 1e-3f && std::abs(q->z - p.z) < 1e-3f;
  }

  // Must stay declared before nav: members are initialised in this order, and nav is fetched from
  // the world.
  engine::World world;
  engine::Navigation& nav = world.module<engine::Navigation>();
};

TEST_F(NavigationTest, PathsOnTheLNetwork) {
  bake(navtest::lNetwork());
  struct Case {
    const char* what;
    glm::vec3 from, to;
    NavPathStatus status;
    // Ranges instead of exact values, because a bevel at a turn may add a corner and shorten the
    // path a little.
    int minCorners, maxCorners;
    float minLength, maxLength;
  };
  // An Invalid path has this value as both its bounds, which pins length() to it.
  const float unknown = engine::kNavUnknownDistance;
  // Round the bend the middle line measures 38 + 20 = 58, the upper bound; cutting the inner
  // corner makes the path shorter. Towards the island the mesh ends near x = 40.5, so a path from
  // x = 2 measures about 38.5 at most.
  const Case cases[] = {
      {"along one leg", {2, 0, 0}, {30, 0, 0}, NavPathStatus::Complete, 2, 2, 27.99f, 28.01f},
      {"round the bend", {2, 0, 0}, {40, 0, 20}, NavPathStatus::Complete, 3, 4, 56.5f, 58.0f},
      {"to where it stands", {10, 0, 0}, {10, 0, 0}, NavPathStatus::Complete, 1, 1, 0, 0},
      {"to the island", {2, 0, 0}, {70, 0, 0}, NavPathStatus::Partial, 2, 4, 36.5f, 38.5f},
      {"to a point off the mesh", {2, 0, 0}, {20, 0, 15}, NavPathStatus::Invalid, 0, 0, unknown, unknown},
      {"from a point off the mesh", {20, 0, 15}, {2, 0, 0}, NavPathStatus::Invalid, 0, 0, unknown, unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::NavPath path = nav.findPath(0, c.from, c.to);
    EXPECT_EQ(path.status, c.status);
    EXPECT_GE(static_cast<int>(path.corners.size()), c.minCorners);
    EXPECT_LE(static_cast<int>(path.corners.size()), c.maxCorners);
    EXPECT_GE(path.length(), c.minLength);
    EXPECT_LE(path.length(), c.maxLength);
    // Holds for Partial paths too: their last corner is a point on the mesh, not the target that
    // was asked for.
    for (const glm::vec3& corner : path.corners)
      EXPECT_TRUE(onMesh(corner)) << corner.x << ", " << corner.z;
  }
}

TEST_F(NavigationTest, PartialPathEndsAtTheReachablePointNearestTheTarget) {
  bake(navtest::lNetwork());
  const engine::NavPath path = nav.findPath(0, {2, 0, 0}, {70, 0, 0});
  ASSERT_EQ(path.status, NavPathStatus::Partial);
  // The outer edge of the bend is the walkable point closest to the island.
  EXPECT_NEAR(path.corners.back().x, 40.5f, 0.13f);
  // The target has z = 0, so the closest point of the edge does too; the tolerance is a little
  // more than the walkable half width of 0.5.
  EXPECT_NEAR(path.corners.back().z, 0.0f, 0.6f);
}

TEST_F(NavigationTest, ForkBranchesAreBothReachableThroughTheJunction) {
  bake(navtest::forkNetwork());
  const engine::NavPath north = nav.findPath(0, {2, 0, 0}, {20, 0, 19});
  // Starts where the first path ended, so the junction is crossed once from the west into the
  // branch and once out of it to the east.
  const engine::NavPath east = nav.findPath(0, {20, 0, 19}, {38, 0, 0});
  ASSERT_EQ(north.status, NavPathStatus::Complete);
  ASSERT_EQ(east.status, NavPathStatus::Complete);
  // Each turns at the junction, round its inner corner (cut by one bevel), and nowhere else.
  for (const engine::NavPath* path : {&north, &east}) {
    // The start, one or two points at the inner corner, and the end.
    ASSERT_GE(path->corners.size(), 3u);
    ASSERT_LE(path->corners.size(), 4u);
    for (std::size_t i = 1; i + 1 < path->corners.size(); ++i) {
      // The inner corner is at about x = 19.5 for the north path and x = 20.5 for the east one,
      // and its bevel reaches out to 19 or 21; one tolerance covers both sides.
      EXPECT_NEAR(path->corners[i].x, 20, 1.01f);
      EXPECT_NEAR(path->corners[i].z, 0.75f, 0.26f);
    }
  }
  // 17 to the bevel, 0.7 across it, 18 up the branch.
  EXPECT_NEAR(north.length(), 35.7f, 0.3f);
  // The mirror image of the north path: 18 down the branch, 0.7 across the bevel, 17 from x = 21
  // to 38.
  EXPECT_NEAR(east.length(), 35.7f, 0.3f);
}

TEST_F(NavigationTest, ThinStripsSurviveTheBake) {
  struct Case {
    float width, radius;
    float halfWalkable;  // what is left either side of the middle
  };
  // Half the width, less the radius, less another 0.25 lost at the border: width 3 with radius 0.5
  // leaves 1.5 - 0.5 - 0.25 = 0.75.
  const Case cases[] = {{2, 0.25f, 0.5f}, {2, 0.5f, 0.25f}, {3, 0.5f, 0.75f}, {4, 0.5f, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " radius " << c.radius);
    engine::NavGeometry g;
    g.addStrip({{0, 0, 0}, {20, 0, 0}}, c.width);
    engine::NavBakeSettings s = navtest::railSettings();
    s.agentRadius = c.radius;
    ASSERT_TRUE(nav.bakeGeometry(0, s, g).ok);
    EXPECT_EQ(nav.findPath(0, {1, 0, 0}, {19, 0, 0}).status, NavPathStatus::Complete);
    // Starts on the middle line and aims well past the edge, so the z of the hit is the walkable
    // half width itself.
    const engine::NavRaycastHit across = nav.raycast(0, {10, 0, 0}, {10, 0, 5});
    EXPECT_TRUE(across.hit);
    EXPECT_NEAR(across.position.z, c.halfWalkable, 0.13f);
  }
}

TEST_F(NavigationTest, AStripTooThinForTheAgentFailsWithAReason) {
  // Capture is a static switch of the log, not part of the fixture: it goes on before the bake
  // that logs, and off again at the end so that later tests start without it.
  engine::Log::setCapture(true);
  engine::NavGeometry g;
  // Half the width is 0.375, less than the roughly 0.5 that the border takes from each side, so
  // nothing is left to walk on.
  g.addStrip({{0, 0, 0}, {20, 0, 0}}, 0.75f);
  const engine::NavBakeReport r = nav.bakeGeometry(0, navtest::railSettings(), g);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("no walkable area"), std::string::npos);
  EXPECT_FALSE(nav.hasMesh(0));
  EXPECT_TRUE(engine::Log::capturedContains("navigation bake of surface 0 failed"));
  engine::Log::setCapture(false);
}

TEST_F(NavigationTest, BadInputGivesAClearReportAndNoMesh) {
  struct Case {
    const char* what;
    engine::NavGeometry geometry;
    engine::NavBakeSettings settings;
    const char* error;
  };
  engine::NavBakeSettings zeroCell = navtest::railSettings();
  zeroCell.cellSize = 0;
  engine::NavBakeSettings huge = navtest::railSettings();
  // With cells of 0.01, the two planes a million units apart span 1e8 cells along each axis, which
  // the bake has to refuse instead of trying to build.
  huge.cellSize = 0.01f;
  huge.tileSize = 16;
  engine::NavGeometry far;
  far.addPlane({0, 0, 0}, {4, 4});
  far.addPlane({1e6f, 0, 1e6f}, {4, 4});
  engine::NavGeometry degenerate;
  // Three points on one line: the input is not empty, but it has no area. That is why its message
  // differs from the one for no geometry.
  degenerate.addTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  const Case cases[] = {
      {"nothing", engine::NavGeometry(), navtest::railSettings(), "no walkable geometry"},
      {"zero cell", navtest::lNetwork(), zeroCell, "settings"},
      {"too far apart", far, huge, "too large"},
      {"degenerate triangle", degenerate, navtest::railSettings(), "no walkable area"},
  };
  // Gives the first case a mesh to lose: a failed bake also drops what the surface held before.
  bake(navtest::lNetwork());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::NavBakeReport r = nav.bakeGeometry(0, c.settings, c.geometry);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_FALSE(nav.hasMesh(0));
    EXPECT_EQ(nav.findPath(0, {2, 0, 0}, {30, 0, 0}).status, NavPathStatus::Invalid);
    EXPECT_FALSE(nav.nearestPoint(0, {2, 0, 0}));
  }
  // Surfaces are chosen by the bits of a 32-bit mask, so 31 is the last one and 32 is out of
  // range.
  EXPECT_FALSE(nav.bakeGeometry(32, navtest::railSettings(), navtest::lNetwork()).ok);
}

TEST_F(NavigationTest, TrianglesWithBrokenCoordinatesAreSkipped) {
  engine::NavGeometry g = navtest::lNetwork();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  g.addTriangle({nan, 0, 0}, {1, 0, 0}, {0, 0, 1});
  const engine::NavBakeReport r = nav.bakeGeometry(0, navtest::railSettings(), g);
  ASSERT_TRUE(r.ok) << r.error;
  // The skipped triangle is not counted, so the report matches the same network without it.
  EXPECT_EQ(r.inputTriangles, navtest::lNetwork().triangleCount());
  EXPECT_EQ(nav.findPath(0, {2, 0, 0}, {30, 0, 0}).status, NavPathStatus::Complete);
}

TEST_F(NavigationTest, RaycastStopsAtBordersAndRunsFreeAlongTheStrip) {
  bake(navtest::lNetwork());
  // A ray that meets no border ends at its target, with hit false and the full length as its
  // distance.
  const engine::NavRaycastHit along = nav.raycast(0, {2, 0, 0}, {30, 0, 0});
  EXPECT_FALSE(along.hit);
  EXPECT_NEAR(along.position.x, 30, 1e-3f);
  EXPECT_NEAR(along.distance, 28, 1e-3f);
  const engine::NavRaycastHit side = nav.raycast(0, {10, 0, 0}, {10, 0, -5});
  EXPECT_TRUE(side.hit);
  EXPECT_NEAR(side.position.z, -0.5f, 0.13f);
  // The normal points back into the walkable area, against the ray, which ran towards negative z.
  EXPECT_NEAR(side.normal.z, 1, 1e-3f);
  EXPECT_NEAR(side.distance, 0.5f, 0.13f);
}

TEST_F(NavigationTest, NearestPointSnapsWithinTheSearchExtentsOnly) {
  bake(navtest::lNetwork());
  // The walkable edge is at z = 0.5, so this point is 1 beside it and 3 above it, still within
  // reach. The point at z = 3 below is 2.5 beside it and finds nothing.
  const auto near = nav.nearestPoint(0, {10, 3, 1.5f});
  ASSERT_TRUE(near);
  EXPECT_NEAR(near->x, 10, 1e-3f);
  EXPECT_NEAR(near->y, 0, 0.11f);
  EXPECT_NEAR(near->z, 0.5f, 0.13f);
  EXPECT_FALSE(nav.nearestPoint(0, {10, 0, 3}));
  EXPECT_FALSE(nav.nearestPoint(1, {10, 0, 0}));
}

// ---- baking from walkable objects ----

engine::GameObject* addStripObject(engine::World& world, const char* name, glm::vec3 at, float yaw,
                                   engine::GameObject* parent = nullptr) {
  engine::GameObject* g = world.createObject(name, parent);
  g->transform().setPosition(at);
  g->transform().setEulerAngles({0, yaw, 0});
  // The strip is in the object's own space, 20 long and centred on it, so position and yaw reach
  // the mesh only through the object's pose.
  g->addComponent<engine::NavWalkable>()->geometry().addStrip({{0, 0, -10}, {0, 0, 10}}, 2);
  return g;
}

TEST_F(NavigationTest, BakesWalkableObjectsWithTheirPose) {
  addStripObject(world, "north", {0, 0, 0}, 0);
  engine::GameObject* helper = addStripObject(world, "east", {10, 0, 10}, 90);
  const engine::NavBakeReport r = nav.bake(0, navtest::railSettings());
  ASSERT_TRUE(r.ok) << r.error;
  // Two triangles for each one-segment strip.
  EXPECT_EQ(r.inputTriangles, 4);
  // The second strip, turned a quarter, runs along x from (0, 10) to (20, 10).
  const engine::NavPath path = nav.findPath(0, {0, 0, -9}, {19, 0, 10});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // About 18.5 from the start to the inner corner near (0.5, 9.5), and as much again from there to
  // the target.
  EXPECT_NEAR(path.length(), 37, 0.5f);
  // Hiding a helper after the bake leaves the mesh as baked.
  helper->setActive(false);
  // A frame passes so that the change of state could take effect before the mesh is queried again.
  world.frame(1.0f / 60);
  EXPECT_EQ(nav.findPath(0, {0, 0, -9}, {19, 0, 10}).status, NavPathStatus::Complete);
}

TEST_F(NavigationTest, CollectsOnlyActiveWalkablesOfTheSurfaceUnderTheRoot) {
  // The strips stand 30 apart, too far for a query at one to snap to another. Four of them each
  // have one reason to be left out: inactive, outside the root, another surface, disabled
  // component.
  engine::GameObject* board = world.createObject("board");
  addStripObject(world, "rail", {0, 0, 0}, 0, board);
  addStripObject(world, "hidden", {30, 0, 0}, 0, board)->setActive(false);
  addStripObject(world, "elsewhere", {60, 0, 0}, 0);
  engine::GameObject* other = addStripObject(world, "other surface", {90, 0, 0}, 0, board);
  other->getComponent<engine::NavWalkable>()->setSurfaceMask(1u << 2);
  engine::GameObject* off = addStripObject(world, "disabled", {120, 0, 0}, 0, board);
  off->getComponent<engine::NavWalkable>()->setEnabled(false);

  ASSERT_TRUE(nav.bake(0, navtest::railSettings(), board).ok);
  EXPECT_TRUE(nav.nearestPoint(0, {0, 0, 0}));
  for (float x : {30.0f, 60.0f, 90.0f, 120.0f})
    EXPECT_FALSE(nav.nearestPoint(0, {x, 0, 0})) << x;
  // Without a root the whole world is collected, so "elsewhere" now counts; its default mask takes
  // in surface 2 as well as 0.
  ASSERT_TRUE(nav.bake(2, navtest::railSettings()).ok);
  EXPECT_TRUE(nav.nearestPoint(2, {90, 0, 0}));
  EXPECT_TRUE(nav.nearestPoint(2, {60, 0, 0}));
}

TEST_F(NavigationTest, RebakeReplacesTheMesh) {
  bake(navtest::lNetwork());
  bake(navtest::forkNetwork());
  // This point is on the L's second leg and off the fork; the next one is on the fork's branch and
  // off the L.
  EXPECT_FALSE(nav.nearestPoint(0, {40, 0, 25}));
  EXPECT_TRUE(nav.nearestPoint(0, {20, 0, 15}));
  nav.clear(0);
  EXPECT_FALSE(nav.hasMesh(0));
}

TEST_F(NavigationTest, CopiesOfATemplateFeedTheBakeButTheTemplateDoesNot) {
  engine::GameObject* piece = addStripObject(world, "railTemplate", {0, 0, 0}, 0);
  world.moveToTemplates(piece);
  engine::GameObject* copy = world.instantiate(*piece);
  // Moves the copy well away from the template's place, so the two queries below tell which of
  // them was baked.
  copy->transform().setPosition({50, 0, 0});
  ASSERT_TRUE(nav.bake(0, navtest::railSettings()).ok);
  EXPECT_TRUE(nav.nearestPoint(0, {50, 0, 5}));
  EXPECT_FALSE(nav.nearestPoint(0, {0, 0, 5}));
}

TEST_F(NavigationTest, BoxesAreWalkableOnTopOnly) {
  engine::NavGeometry g;
  // Centre and size: the top lies at y = 1 and spans x from 0 to 20 and z from -2 to 2.
  g.addBox({10, 0.5f, 0}, {20, 1, 4});
  bake(g);
  const engine::NavPath path = nav.findPath(0, {1, 1, 0}, {19, 1, 0});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_NEAR(path.corners.front().y, 1, 0.11f);
  EXPECT_NEAR(path.length(), 18, 1e-3f);
  // The sides are too steep to walk: the top ends the radius (and at most one more cell) inside.
  const engine::NavRaycastHit edge = nav.raycast(0, {10, 1, 0}, {10, 1, 5});
  EXPECT_TRUE(edge.hit);
  EXPECT_GE(edge.position.z, 1.5f - 0.01f);
  EXPECT_LE(edge.position.z, 1.75f + 0.01f);
}

}  // namespace

namespace {

// A bake on a worker makes the same mesh as one on the calling thread, from the walkables as they
// were when it started; the surface keeps its mesh until the bake is finished.
TEST_F(NavigationTest, ABakeOnAWorkerMakesTheSameMesh) {
  engine::GameObject* board = world.createObject("board");
  const std::uint32_t both = (1u << 0) | (1u << 1);
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* g = addStripObject(world, "strip", {12.0f * i, 0, 3.0f * i}, 30.0f * i, board);
    g->getComponent<engine::NavWalkable>()->setSurfaceMask(both);
  }
  engine::GameObject* late = addStripObject(world, "late", {200, 0, 0}, 0, board);
  late->getComponent<engine::NavWalkable>()->setSurfaceMask(both);
  // Puts a different mesh on surface 1, so that the queries below can tell the old mesh from the
  // new one.
  ASSERT_TRUE(nav.bakeGeometry(1, navtest::railSettings(), navtest::forkNetwork()).ok);

  engine::NavBakeJob job = nav.startBake(1, navtest::railSettings(), board);
  EXPECT_TRUE(job.pending());
  // The worker may already have returned by now, so 0 is as valid as 1.
  EXPECT_LE(nav.bakesOnWorkers(), 1);
  late->setActive(false);  // after the start: still in the worker's bake
  EXPECT_TRUE(nav.nearestPoint(1, {20, 0, 15})) << "the old mesh until the bake is finished";
  const engine::NavBakeReport onWorker = nav.finishBake(job);
  EXPECT_FALSE(job.pending());
  EXPECT_EQ(nav.bakesOnWorkers(), 0) << "the worker counted out when it returned";
  // Back on, so that the bake on this thread collects the same strips the worker was given.
  late->setActive(true);
  const engine::NavBakeReport here = nav.bake(0, navtest::railSettings(), board);
  ASSERT_TRUE(onWorker.ok) << onWorker.error;
  ASSERT_TRUE(here.ok) << here.error;
  EXPECT_EQ(onWorker.inputTriangles, here.inputTriangles);
  EXPECT_EQ(onWorker.tiles, here.tiles);
  EXPECT_EQ(onWorker.polygons, here.polygons);
  EXPECT_FALSE(nav.nearestPoint(1, {20, 0, 15})) << "the old mesh replaced";
  // Paths between the ends and the middle of every strip, and points beside them.
  std::vector<glm::vec3> points;
  for (const auto& g : board->children())
    for (float z : {-9.0f, 0.0f, 9.0f})
      for (float x : {0.0f, 3.0f}) points.push_back(g->transform().localToWorld() * glm::vec4(x, 0, z, 1));
  int complete = 0;
  for (const glm::vec3& from : points)
    for (const glm::vec3& to : points) {
      const engine::NavPath a = nav.findPath(0, from, to), b = nav.findPath(1, from, to);
      ASSERT_EQ(a.status, b.status);
      ASSERT_EQ(a.corners.size(), b.corners.size());
      // Compared exactly, without a tolerance: the thread that bakes must make no difference to
      // the result.
      for (std::size_t k = 0; k < a.corners.size(); ++k)
        EXPECT_EQ(a.corners[k], b.corners[k]) << "corner " << k;
      complete += a.status == NavPathStatus::Complete;
    }
  // Keeps the comparison from passing on Invalid paths alone. The three middle points of a strip
  // reach one another, which gives 3 x 3 pairs for each of 7 strips, 63 even if no two strips
  // join.
  EXPECT_GT(complete, 60);

  engine::NavBakeJob none;
  EXPECT_FALSE(nav.finishBake(none).ok);
  // A job comes back even for a surface out of range; the failure shows when it is finished.
  engine::NavBakeJob noSurface = nav.startBake(99, navtest::railSettings());
  EXPECT_EQ(nav.bakesOnWorkers(), 0) << "no worker for a surface that does not exist";
  EXPECT_FALSE(nav.finishBake(noSurface).ok);
}

// Behind a closed draw gate a bake on workers builds no tile until the gate opens or the bake is
// finished (finishing lets its tiles through); either way it makes the mesh a bake at once makes,
// and a job dropped behind the closed gate is still built and waited for.
TEST_F(NavigationTest, ABakeBehindAClosedDrawGateWaitsForItToOpenOrForItsFinish) {
  using namespace std::chrono_literals;
  engine::GameObject* board = world.createObject("board");
  for (int i = 0; i < 6; ++i)
    addStripObject(world, "strip", {12.0f * i, 0, 3.0f * i}, 30.0f * i, board);
  // The reference mesh, baked on surface 0 while the gate is still open.
  const engine::NavBakeReport here = nav.bake(0, navtest::railSettings(), board);
  ASSERT_TRUE(here.ok) << here.error;
  engine::DrawGate& gate = world.module<engine::DrawGate>();
  // The first round opens the gate and waits for the job. The second leaves it closed, so
  // finishBake has to let the tiles through itself or it would never return.
  for (const bool opened : {true, false}) {
    gate.close();
    engine::NavBakeJob job = nav.startBake(1, navtest::railSettings(), board);
    // Gives the workers time to build tiles if the gate failed to hold them; without the pause, a
    // job that is not ready would prove little.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(job.ready()) << "no tile built behind the closed gate";
    if (opened) {
      gate.open();
      // A deadline, so that a job that never gets ready fails the test instead of hanging it.
      const auto end = std::chrono::steady_clock::now() + 30s;
      while (!job.ready() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
      EXPECT_TRUE(job.ready()) << "built once the gate opened";
    }
    const engine::NavBakeReport onWorker = nav.finishBake(job);
    ASSERT_TRUE(onWorker.ok) << onWorker.error;
    EXPECT_EQ(onWorker.inputTriangles, here.inputTriangles);
    EXPECT_EQ(onWorker.tiles, here.tiles);
    EXPECT_EQ(onWorker.polygons, here.polygons);
    // The middles of the last and the third strip, then a point on the strip where the path
    // starts.
    for (const glm::vec3& to : {glm::vec3(60, 0, 15), glm::vec3(24, 0, 6), glm::vec3(0, 0, 9)}) {
      const engine::NavPath a = nav.findPath(0, {0, 0, -9}, to), b = nav.findPath(1, {0, 0, -9}, to);
      EXPECT_EQ(a.status, b.status);
      EXPECT_EQ(a.corners, b.corners);
    }
  }
  // The job below dies at the end of its own scope, so its destructor has done its waiting before
  // the worker count is read.
  gate.close();
  { engine::NavBakeJob dropped = nav.startBake(1, navtest::railSettings(), board); }
  EXPECT_EQ(nav.bakesOnWorkers(), 0) << "the dropped job was built and waited for";
  // Dropping the job let its own tiles through without opening the gate for others.
  EXPECT_TRUE(gate.closed());
}

}  // namespace
