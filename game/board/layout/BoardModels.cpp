/*
 * Builds the board's simple geometry in code and hangs it in the scene as child objects. The path
 * methods give centre lines as lists of points, and track turns such lists into bed, sleepers and
 * rails through the polyline helpers and ColoredMesh, which gathers coloured quads until finish
 * makes the mesh. An empty child comes from node, and part puts a renderer with a mesh and a
 * colour on one. Between calls only the mesh of squareMarks is kept.
 */
#include "board/layout/BoardModels.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;

namespace {

/// Plates and bars of flat colours.
struct ColoredMesh : engine::meshes::ColoredMeshBuilder {
  // A flat quad facing up, spanned by a centre, a half length along `along` and a half width.
  void plate(glm::vec3 centre, glm::vec3 along, float halfLength, float halfWidth, Color color) {
    // The cross product with up gives the sideways direction: for along = +z it is +x. Only this
    // result is normalised, so along itself must be a unit vector, and not a vertical one.
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), along)) * halfWidth;
    const glm::vec3 f = along * halfLength;
    quad(centre - f - side, centre + f - side, centre + f + side, centre - f + side, {0, 1, 0}, color);
  }
  // A bar from a to b (top at y), `width` wide and `height` tall: its top and both long sides.
  void bar(glm::vec3 a, glm::vec3 b, float width, float height, Color top, Color side) {
    const glm::vec3 along = glm::normalize(b - a);
    const glm::vec3 n = glm::normalize(glm::cross(glm::vec3(0, 1, 0), along)) * (width * 0.5f);
    const glm::vec3 down(0, -height, 0);
    quad(a - n, b - n, b + n, a + n, {0, 1, 0}, top);
    quad(a + n, b + n, b + n + down, a + n + down, n, side);
    quad(a - n, b - n, b - n + down, a - n + down, -n, side);
  }
};

const Color kBed = Color::rgb255(150, 128, 96);
const Color kSleeper = Color::rgb255(112, 70, 38);
const Color kRailTop = Color::rgb255(214, 220, 230);
const Color kRailSide = Color::rgb255(110, 116, 128);
const Color kGhostBed = Color::rgb255(104, 150, 168);
const Color kGhostSleeper = Color::rgb255(150, 192, 206);

constexpr float kBedHalfWidth = 1.5f;
constexpr float kGauge = 0.72f;
constexpr float kSleeperSpacing = 1.0f;

// Points every `step` along a polyline, with the direction there.
template <class F>
void alongPath(const std::vector<glm::vec3>& path, float step, F&& visit) {
  // How far into the current segment the next visit lies; the first comes half a step from the
  // start.
  float carry = step * 0.5f;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec3 d = path[i + 1] - path[i];
    const float len = glm::length(d);
    if (len <= 0) continue;
    const glm::vec3 dir = d / len;
    for (float s = carry; s < len; s += step)
      visit(path[i] + dir * s, dir);
    // Carries the spacing over the joint. With step 1, carry 0.5 and a length of 2.3 the visits
    // fall at 0.5 and 1.5; fmod(-1.8, 1) is -0.8, and adding the step gives 0.2, the point 2.5
    // along the path. The correction is needed because fmod keeps the sign of its first argument.
    carry = std::fmod(carry - len, step);
    if (carry < 0) carry += step;
  }
}

// A polyline moved sideways by `offset` (mitred at the joints).
std::vector<glm::vec3> offsetPath(const std::vector<glm::vec3>& path, float offset) {
  std::vector<glm::vec3> out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An inner point takes the direction between its two neighbours, so both segments at a joint
    // share one moved point; an end uses its only segment. The path needs at least two points, or
    // there is no direction to normalise.
    const glm::vec3 prev = path[i > 0 ? i - 1 : i], next = path[i + 1 < path.size() ? i + 1 : i];
    const glm::vec3 dir = glm::normalize(next - prev);
    out.push_back(path[i] + glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir)) * offset);
  }
  return out;
}

// Alternates the two radii round the circle, from (0, outer) towards +x. Five points give ten
// corners, 36 degrees apart.
std::vector<glm::vec2> outline(int points, float outer, float inner) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({r * std::sin(a), r * std::cos(a)});
  }
  return out;
}

}  // namespace

engine::GameObject* BoardModels::part(engine::GameObject* parent, const std::string& name,
                                      std::shared_ptr<const engine::Mesh> mesh, Color color,
                                      glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  engine::GameObject* g = node(parent, name, position);
  g->transform().setLocalEulerAngles(euler);
  g->transform().setLocalScale(scale);
  auto* r = g->addComponent<engine::MeshRenderer>();
  r->setMesh(std::move(mesh));
  // Each part gets its own material, so its colour stays apart from other parts that draw the same
  // mesh.
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  r->setSharedMaterial(std::move(material));
  return g;
}

engine::GameObject* BoardModels::node(engine::GameObject* parent, const std::string& name,
                                      glm::vec3 position) {
  engine::GameObject* g = parent->world().createObject(name, parent);
  g->transform().setLocalPosition(position);
  return g;
}

std::vector<std::vector<glm::vec3>> BoardModels::straightPath() {
  return {{{0, 0, -W / 2}, {0, 0, W / 2}}};
}

std::vector<std::vector<glm::vec3>> BoardModels::curvePath() {
  std::vector<glm::vec3> path{{W, 0, W / 2}};
  for (int i = 0; i <= 8; ++i) {
    // Nine points on a quarter circle of radius W: i = 0 gives (W, 0, 0), i = 4 about (0.71W, 0,
    // -0.71W) and i = 8 (0, 0, -W). The points added before and after make straight runs of W/2.
    const float a = glm::half_pi<float>() * static_cast<float>(i) / 8;
    path.push_back({W * std::cos(a), 0, -W * std::sin(a)});
  }
  path.push_back({-W / 2, 0, -W});
  return {path};
}

std::vector<std::vector<glm::vec3>> BoardModels::junctionPath() {
  return {{{W, 0, -1.5f * W}, {W, 0, 1.5f * W}}, {{-W / 2, 0, 0}, {W, 0, 0}}};
}

std::shared_ptr<const engine::Mesh> BoardModels::track(const std::string& name,
                                                       const std::vector<std::vector<glm::vec3>>& paths,
                                                       bool opened) {
  ColoredMesh m;
  for (const auto& path : paths)
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      // The direction is d / len, so neighbouring points of a path must differ.
      const glm::vec3 d = path[i + 1] - path[i];
      const float len = glm::length(d);
      // Segments overlap a little so that turns leave no gaps in the bed.
      m.plate((path[i] + path[i + 1]) * 0.5f, d / len, len * 0.5f + 0.12f, kBedHalfWidth,
              opened ? kBed : kGhostBed);
    }
  for (const auto& path : paths)
    alongPath(path, kSleeperSpacing, [&](glm::vec3 p, glm::vec3 dir) {
      const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir));
      // The plate's long axis is laid across the track, giving sleepers 2.4 long and 0.36 wide,
      // raised so that they don't share the bed's plane.
      m.plate(p + glm::vec3(0, 0.06f, 0), side, 1.2f, 0.18f, opened ? kSleeper : kGhostSleeper);
    });
  if (opened)
    for (const auto& path : paths)
      for (float side : {-kGauge, kGauge}) {
        // Rail tops lie at 0.22 and the bars are 0.16 tall, so their sides end at 0.06, the height
        // of the sleepers.
        std::vector<glm::vec3> rail = offsetPath(path, side);
        for (std::size_t i = 0; i + 1 < rail.size(); ++i)
          m.bar(rail[i] + glm::vec3(0, 0.22f, 0), rail[i + 1] + glm::vec3(0, 0.22f, 0), 0.16f, 0.16f,
                kRailTop, kRailSide);
      }
  return m.finish(name);
}

std::shared_ptr<const engine::Mesh> BoardModels::squareMarks() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    ColoredMesh m;
    const Color edge = Color::rgb255(236, 226, 196);
    // Each strip covers 0.05 to 0.25 inside the cell's edge, at a height between the sleepers and
    // the rail tops.
    for (float z : {-W / 2 + 0.15f, W / 2 - 0.15f})
      m.plate({0, 0.1f, z}, {1, 0, 0}, 1.55f, 0.1f, edge);
    return m.finish("squareMarks");
  }();
  return mesh;
}

std::shared_ptr<const engine::Mesh> BoardModels::seabed(glm::vec2 size, Color sand, Color ripple) {
  ColoredMesh m;
  constexpr int kTiles = 32;
  const glm::vec2 tile = size / static_cast<float>(kTiles);
  for (int i = 0; i < kTiles; ++i)
    for (int j = 0; j < kTiles; ++j) {
      const glm::vec2 c = -size * 0.5f + tile * glm::vec2(i + 0.5f, j + 0.5f);
      // Light ripples: a soft interference of two waves across the floor.
      const float w = 0.5f + 0.25f * std::sin(static_cast<float>(i) * 0.9f) +
                      0.25f * std::cos(static_cast<float>(j) * 1.3f);
      // The weights add up to 1 and w stays within 0 to 1, so the ripple colour never exceeds 35
      // percent.
      const Color col = sand * (1 - 0.35f * w) + ripple * (0.35f * w);
      m.plate({c.x, 0, c.y}, {0, 0, 1}, tile.y * 0.5f, tile.x * 0.5f, col.withAlpha(1));
    }
  return m.finish("seabed");
}

std::shared_ptr<const engine::Mesh> BoardModels::star(float height) {
  return engine::meshes::extrude(outline(5, 1, 0.45f), height);
}

std::shared_ptr<const engine::Mesh> BoardModels::heart(float depth) {
  std::vector<glm::vec2> o;
  for (int i = 0; i <= 20; ++i) {
    const float t = glm::two_pi<float>() * static_cast<float>(i) / 20;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    o.push_back({x / 16, y / 16});
  }
  // The last point, at a full turn, repeats the first; without it the outline has 20 distinct
  // corners.
  o.pop_back();
  return engine::meshes::extrude(o, depth);
}
