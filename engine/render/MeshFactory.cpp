/*
 * Generates simple solids and flat shapes as ready meshes, wound so that their front sides face
 * outward (up for the plane). Round shapes describe a profile of radius and height that one
 * routine revolves about the y axis, while prisms are extruded from a 2-D outline, which the arc
 * helper can supply. Shapes gather vertices before the triangles that index them, then move both
 * into the mesh. Bad sizes are logged and give an empty mesh instead of a null pointer.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace engine::meshes {
namespace {

/// Collects vertices and outward-facing triangles (normal cross(b - a, c - a)).
struct Builder {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;

  std::uint32_t vertex(glm::vec3 p) {
    positions.push_back(p);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // The three vertices must have been added already, because their positions are read here.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Poles and seams of revolved shapes give zero-area triangles; they would never draw.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // n is twice the triangle's area as a vector, so this fixed limit leaves out areas below about
    // 5e-8, whatever the size of the shape.
    if (glm::dot(n, n) < 1e-14f) return;
    indices.insert(indices.end(), {a, b, c});
  }
  /// a, b, c, d in order around the face, wound so that cross(b - a, c - a) points out.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  std::shared_ptr<const Mesh> finish(std::string name) {
    return std::make_shared<const Mesh>(std::move(name), std::move(positions), std::move(indices));
  }
};

std::shared_ptr<const Mesh> refuse(const char* what) {
  Log::error("mesh ", what, ": bad size or segment count; empty mesh");
  return std::make_shared<const Mesh>();
}

// NaN fails the comparison and infinity the second test, so neither reaches the vertex arithmetic.
bool positive(float v) {
  return v > 0 && std::isfinite(v);
}

/// Revolves a profile of (radius, y) points, bottom to top, about the y axis; closes the ends
/// whose radius is not zero with flat caps.
std::shared_ptr<const Mesh> lathe(const char* name, const std::vector<glm::vec2>& profile, int segments) {
  Builder b;
  const int rings = static_cast<int>(profile.size());
  for (const glm::vec2& p : profile) {
    for (int j = 0; j < segments; ++j) {
      const float yaw = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
      b.vertex({p.x * std::sin(yaw), p.y, p.x * std::cos(yaw)});
    }
  }
  // The modulo joins the last column to the first instead of duplicating the seam: with 8
  // segments, at(1, 8) is vertex 8, the same as at(1, 0).
  auto at = [&](int ring, int j) { return static_cast<std::uint32_t>(ring * segments + (j % segments)); };
  for (int i = 0; i + 1 < rings; ++i)
    for (int j = 0; j < segments; ++j)
      b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  // The bottom fan runs against the yaw and the top one with it, so that the normals point down
  // and up.
  if (profile.front().x > 0) {
    const std::uint32_t c = b.vertex({0, profile.front().y, 0});
    for (int j = 0; j < segments; ++j)
      b.triangle(c, at(0, j + 1), at(0, j));
  }
  if (profile.back().x > 0) {
    const std::uint32_t c = b.vertex({0, profile.back().y, 0});
    for (int j = 0; j < segments; ++j)
      b.triangle(c, at(rings - 1, j), at(rings - 1, j + 1));
  }
  return b.finish(name);
}

/// Adds the points of a half sphere profile (radius, y) around centre y `cy`, from angle `from` to
/// `to` (radians from the bottom pole).
void arcProfile(std::vector<glm::vec2>& out, float radius, float cy, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float r = radius * std::sin(a);
    // The poles get exactly radius 0, so their triangles meet in one point.
    out.push_back({std::fabs(r) < 1e-6f * radius ? 0.0f : r, cy - radius * std::cos(a)});
  }
}

// Positive when b lies counter-clockwise of a; the turn, containment and area tests all rely on
// this sign.
float cross2(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
bool inTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return cross2(b - a, p - a) >= 0 && cross2(c - b, p - b) >= 0 && cross2(a - c, p - c) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon; triangles come counter-clockwise.
std::vector<std::array<int, 3>> triangulate(const std::vector<glm::vec2>& poly) {
  std::vector<int> left(poly.size());
  for (std::size_t i = 0; i < poly.size(); ++i)
    left[i] = static_cast<int>(i);
  std::vector<std::array<int, 3>> out;
  std::size_t guard = 0;
  // A pass that finds no ear leaves `left` unchanged, so the guard ends the loop for outlines that
  // cannot be clipped; the triangles found so far are still returned.
  while (left.size() > 3 && guard++ < poly.size() * poly.size()) {
    const std::size_t n = left.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      // A reflex or straight corner cannot be an ear.
      if (cross2(poly[b] - poly[a], poly[c] - poly[b]) <= 0) continue;
      bool ear = true;
      for (int k : left)
        if (k != a && k != b && k != c && inTriangle(poly[k], poly[a], poly[b], poly[c])) ear = false;
      if (!ear) continue;
      out.push_back({a, b, c});
      // Only the tip b goes, a and c stay for later ears. The erase makes n and i stale, hence the
      // break and a fresh scan.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  // The last three corners need no test; a polygon of n corners fully clipped gives n - 2
  // triangles.
  if (left.size() == 3) out.push_back({left[0], left[1], left[2]});
  return out;
}

}  // namespace

// Corners go around the face in either direction, and `outward` matters only by its side, not its
// length. Each quad has four vertices of its own, so neighbouring faces can differ in colour.
void ColoredMeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward,
                              Color color) {
  // Swapping b and d reverses the winding while the diagonal stays a-c.
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, d);
  const auto base = static_cast<std::uint32_t>(positions_.size());
  for (const glm::vec3& p : {a, b, c, d}) {
    positions_.push_back(p);
    colors_.push_back(color);
  }
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<const Mesh> ColoredMeshBuilder::finish(const std::string& name) {
  auto mesh =
      std::make_shared<const Mesh>(name, std::move(positions_), std::move(indices_), std::move(colors_));
  // Moved-from vectors have unspecified contents; clearing them lets the builder start another
  // mesh with indices from 0.
  positions_.clear();
  indices_.clear();
  colors_.clear();
  return mesh;
}

std::shared_ptr<const Mesh> box(glm::vec3 size) {
  if (!positive(size.x) || !positive(size.y) || !positive(size.z)) return refuse("box");
  Builder b;
  // For example, corner 6 has bits 1 and 2 set, so it lies at -x, +y, +z. Faces share these eight
  // corners, which works because Mesh keeps normals per triangle.
  const glm::vec3 h = size * 0.5f;
  // Corner k has +x when bit 0 is set, +y for bit 1, +z for bit 2.
  for (int k = 0; k < 8; ++k)
    b.vertex({k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z});
  b.quad(2, 6, 7, 3);  // +y
  b.quad(0, 1, 5, 4);  // -y
  b.quad(1, 3, 7, 5);  // +x
  b.quad(0, 4, 6, 2);  // -x
  b.quad(4, 5, 7, 6);  // +z
  b.quad(0, 2, 3, 1);  // -z
  return b.finish("box");
}

std::shared_ptr<const Mesh> plane(glm::vec2 size, int segments) {
  // `segments` counts cells along each side, so the upper limit of 1024 already means 1025 x 1025
  // vertices.
  if (!positive(size.x) || !positive(size.y) || segments < 1 || segments > 1024) return refuse("plane");
  Builder b;
  const int n = segments + 1;
  for (int iz = 0; iz < n; ++iz)
    for (int ix = 0; ix < n; ++ix)
      b.vertex({size.x * (static_cast<float>(ix) / segments - 0.5f), 0,
                size.y * (static_cast<float>(iz) / segments - 0.5f)});
  auto at = [&](int ix, int iz) { return static_cast<std::uint32_t>(iz * n + ix); };
  // Going along z before x turns the normals to +y, so the plane is seen only from above.
  for (int iz = 0; iz < segments; ++iz)
    for (int ix = 0; ix < segments; ++ix)
      b.quad(at(ix, iz), at(ix, iz + 1), at(ix + 1, iz + 1), at(ix + 1, iz));
  return b.finish("plane");
}

std::shared_ptr<const Mesh> cylinder(float radius, float height, int segments) {
  if (!positive(radius) || !positive(height) || segments < 3) return refuse("cylinder");
  return lathe("cylinder", {{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments);
}

std::shared_ptr<const Mesh> cone(float radius, float height, int segments) {
  if (!positive(radius) || !positive(height) || segments < 3) return refuse("cone");
  // The radius of 0 at the tip makes lathe close the base alone.
  return lathe("cone", {{radius, -height * 0.5f}, {0, height * 0.5f}}, segments);
}

std::shared_ptr<const Mesh> sphere(float radius, int segments, int rings) {
  // With one ring the profile would hold just the two poles and enclose nothing.
  if (!positive(radius) || segments < 3 || rings < 2) return refuse("sphere");
  std::vector<glm::vec2> profile;
  arcProfile(profile, radius, 0, 0, glm::pi<float>(), rings);
  return lathe("sphere", profile, segments);
}

std::shared_ptr<const Mesh> capsule(float radius, float height, int segments) {
  // Written as a negated comparison so that a NaN height is refused as well.
  if (!positive(radius) || !(height >= 2 * radius) || segments < 3) return refuse("capsule");
  // Centre height of the end spheres: radius 0.5 and height 2 give 0.5, so the equators lie at y =
  // -0.5 and 0.5 and the band between them forms the straight wall.
  const float c = height * 0.5f - radius;
  const int steps = std::max(2, segments / 4);
  std::vector<glm::vec2> profile;
  arcProfile(profile, radius, -c, 0, glm::half_pi<float>(), steps);
  std::vector<glm::vec2> top;
  arcProfile(top, radius, c, glm::half_pi<float>(), glm::pi<float>(), steps);
  // The two equators coincide when the capsule is a sphere; a zero-height band adds nothing.
  profile.insert(profile.end(), top.begin() + (c > 0 ? 0 : 1), top.end());
  return lathe("capsule", profile, segments);
}

// The outline's second coordinate becomes z, and its last point joins the first without being
// repeated.
std::shared_ptr<const Mesh> extrude(const std::vector<glm::vec2>& outline, float height) {
  if (outline.size() < 3 || !positive(height)) return refuse("extrude");
  std::vector<glm::vec2> poly = outline;
  float area = 0;
  // Sums to twice the signed area, positive when counter-clockwise: a unit square gives 2 or -2.
  // The sign decides whether the copy is reversed, as triangulate and the side walls need
  // counter-clockwise order.
  for (std::size_t i = 0; i < poly.size(); ++i)
    area += cross2(poly[i], poly[(i + 1) % poly.size()]);
  if (std::fabs(area) < 1e-12f) return refuse("extrude");
  if (area < 0) std::reverse(poly.begin(), poly.end());
  Builder b;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  const auto n = static_cast<std::uint32_t>(poly.size());
  for (const glm::vec2& p : poly)
    b.vertex({p.x, y0, p.y});
  for (const glm::vec2& p : poly)
    b.vertex({p.x, y1, p.y});
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    // Vertices 0 to n - 1 form the bottom and n to 2n - 1 the top, so n + i stands right above i.
    b.quad(i, n + i, n + j, j);
  }
  for (const auto& t : triangulate(poly)) {
    const auto a = static_cast<std::uint32_t>(t[0]), bb = static_cast<std::uint32_t>(t[1]),
               c = static_cast<std::uint32_t>(t[2]);
    // Counter-clockwise in x and z faces down, which suits the bottom; the top swaps two corners
    // to face up.
    b.triangle(a, bb, c);
    b.triangle(n + a, n + c, n + bb);
  }
  return b.finish("extrude");
}

std::vector<glm::vec2> arcOutline(float innerRadius, float outerRadius, float fromDegrees, float toDegrees,
                                  int segments) {
  if (!(innerRadius >= 0) || !(outerRadius > innerRadius) || segments < 1) {
    Log::error("arc outline: bad radii or segment count");
    // An empty outline passed on to extrude is refused there too, giving an empty mesh.
    return {};
  }
  std::vector<glm::vec2> out;
  auto at = [&](float radius, int i) {
    // Yaw 0 points along the second axis and 90 degrees along the first, so radius 2 at 90 degrees
    // gives about (2, 0).
    const float yaw =
        glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / segments);
    return glm::vec2(radius * std::sin(yaw), radius * std::cos(yaw));
  };
  for (int i = 0; i <= segments; ++i)
    out.push_back(at(outerRadius, i));
  // A pie slice needs its centre once; a ring walks the inner arc backwards so that the outline
  // does not cross itself.
  if (innerRadius == 0) {
    out.push_back({0, 0});
  } else {
    for (int i = segments; i >= 0; --i)
      out.push_back(at(innerRadius, i));
  }
  return out;
}

}  // namespace engine::meshes
