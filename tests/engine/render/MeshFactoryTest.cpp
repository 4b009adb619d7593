/*
 * Builds meshes with the factory functions and checks them by measurement rather than against
 * stored vertex lists. Two helpers carry most of the weight: one pairs up triangle edges to find
 * holes, the other integrates volume, whose sign also reveals the winding. The volume means
 * something only for a closed surface, so the solids are tested for both. The last test reads the
 * log, which is shared state it must switch on, clear and switch off again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshFactory.h"

using namespace engine;

namespace {

/// Every edge of a closed surface is shared by exactly two triangles, running opposite ways.
bool isClosed(const Mesh& mesh) {
  using Edge = std::array<float, 6>;
  // Keyed by corner positions, not indices, so faces that keep their own copies of a vertex still
  // meet. The coordinates must match exactly; a rounding difference counts as a gap.
  std::map<Edge, int> edges;
  const auto& p = mesh.positions();
  const auto& idx = mesh.indices();
  for (std::size_t i = 0; i < idx.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 a = p[idx[i + k]], b = p[idx[i + (k + 1) % 3]];
      ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
    }
  for (const auto& [e, n] : edges) {
    const auto back = edges.find({e[3], e[4], e[5], e[0], e[1], e[2]});
    // A directed edge seen twice means two triangles wound inconsistently or overlapping; a
    // missing reverse means a hole. A mesh without triangles passes.
    if (n != 1 || back == edges.end() || back->second != 1) return false;
  }
  return true;
}

// Sums the signed tetrahedra between the origin and each triangle; parts outside the solid cancel,
// so the origin may lie anywhere.
float signedVolume(const Mesh& mesh) {
  double v = 0;
  const auto& p = mesh.positions();
  const auto& idx = mesh.indices();
  for (std::size_t i = 0; i < idx.size(); i += 3)
    v += glm::dot(glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]), p[idx[i]]) / 6.0;
  return static_cast<float>(v);
}

}  // namespace

TEST(MeshFactory, SolidsAreClosedFaceOutwardAndHaveTheirSize) {
  struct Case {
    const char* name;
    std::shared_ptr<const Mesh> mesh;
    glm::vec3 size;
    // A 32-sided unit circle has area 3.121, so the cylinder measures about 6.243 against 2π =
    // 6.283, within its 0.1.
    float volume;  // exact for the flat-sided ones, approximate for the round ones
    float volumeTolerance;
  } cases[] = {
      {"box", meshes::box({2, 3, 4}), {2, 3, 4}, 24, 1e-4f},
      {"cylinder", meshes::cylinder(1, 2, 32), {2, 2, 2}, glm::pi<float>() * 2, 0.1f},
      {"cone", meshes::cone(1, 3, 32), {2, 3, 2}, glm::pi<float>(), 0.05f},
      {"sphere", meshes::sphere(1, 32, 16), {2, 2, 2}, 4.18879f, 0.15f},
      {"capsule", meshes::capsule(0.5f, 3, 32), {1, 3, 1}, 2.094395f, 0.06f},
      {"capsule as a sphere", meshes::capsule(0.5f, 1, 16), {1, 1, 1}, 0.5236f, 0.05f},
      {"square prism", meshes::extrude({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1), {2, 1, 2}, 4, 1e-4f},
  };
  for (const Case& c : cases) {
    const Mesh& m = *c.mesh;
    EXPECT_TRUE(isClosed(m)) << c.name;
    // Outward normals enclose a positive volume; inward ones a negative one.
    EXPECT_NEAR(signedVolume(m), c.volume, c.volumeTolerance) << c.name;
    const glm::vec3 size = m.boundsMax() - m.boundsMin();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
    EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
    EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
    for (const glm::vec3& n : m.faceNormals())
      EXPECT_NEAR(glm::length(n), 1, 1e-4f) << c.name;
  }
}

TEST(MeshFactory, PlaneFacesUpAndIsCutIntoSquares) {
  const auto plane = meshes::plane({8, 4}, 4);
  // 16 cells of two triangles each.
  EXPECT_EQ(plane->triangleCount(), 32u);
  for (const glm::vec3& n : plane->faceNormals())
    EXPECT_NEAR(n.y, 1, 1e-6f);
  EXPECT_FLOAT_EQ(plane->boundsMin().x, -4);
  EXPECT_FLOAT_EQ(plane->boundsMax().z, 2);
}

TEST(MeshFactory, ExtrudesConcaveOutlinesOfEitherWinding) {
  // An L: six corners, area 3.
  std::vector<glm::vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<glm::vec2> reversed(l.rbegin(), l.rend());
  for (const auto& outline : {l, reversed}) {
    const auto m = meshes::extrude(outline, 0.5f);
    // Six side walls of two triangles, plus two caps of 6 − 2 = 4 triangles.
    EXPECT_EQ(m->triangleCount(), 6u * 2 + 4u * 2);
    EXPECT_TRUE(isClosed(*m));
    EXPECT_NEAR(signedVolume(*m), 1.5f, 1e-4f);
  }
}

TEST(MeshFactory, ArcOutlineMakesACurvedBand) {
  const auto outline = meshes::arcOutline(3, 4, 0, 90, 6);
  // Six segments give seven points per arc: the outer arc first, then the inner one.
  ASSERT_EQ(outline.size(), 14u);
  EXPECT_NEAR(outline.front().x, 0, 1e-5f);  // yaw 0 lies along +z
  EXPECT_NEAR(outline.front().y, 4, 1e-5f);
  EXPECT_NEAR(outline[6].x, 4, 1e-5f);  // yaw 90 along +x
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_NEAR(glm::length(outline[i]), 4, 1e-4f);
  for (std::size_t i = 7; i < 14; ++i)
    EXPECT_NEAR(glm::length(outline[i]), 3, 1e-4f);
  const auto band = meshes::extrude(outline, 0.2f);
  // A quarter ring between radii 3 and 4: area π(16 − 9)/4, a little less for the straight segments.
  EXPECT_NEAR(signedVolume(*band), glm::pi<float>() * 7 / 4 * 0.2f, 0.02f);
}

TEST(MeshFactory, BadSizesAndIndicesAreLoggedAndLeftOut) {
  Log::setCapture(true);
  Log::clearCaptured();
  EXPECT_EQ(meshes::box({0, 1, 1})->triangleCount(), 0u);
  EXPECT_EQ(meshes::sphere(1, 2, 8)->triangleCount(), 0u);
  // The height includes both round ends, so it cannot be less than the diameter, here 2.
  EXPECT_EQ(meshes::capsule(1, 1)->triangleCount(), 0u);
  EXPECT_EQ(meshes::extrude({{0, 0}, {1, 1}, {2, 2}}, 1)->triangleCount(), 0u);  // no area
  EXPECT_TRUE(meshes::arcOutline(4, 3, 0, 90).empty());
  EXPECT_TRUE(Log::capturedContains("bad size"));
  // Cleared so that the search for "broken" below cannot match an earlier message.
  Log::clearCaptured();
  // Index 7 is past the three vertices, which costs only its own triangle; two colours for three
  // vertices drop the whole colour list.
  const Mesh m("broken", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 1, 7}, {Color(), Color()});
  EXPECT_EQ(m.triangleCount(), 1u);
  EXPECT_TRUE(m.colors().empty());
  EXPECT_TRUE(Log::capturedContains("broken"));
  Log::setCapture(false);
}
