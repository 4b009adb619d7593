#include "engine/render/TriangleList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kOpaque = 0.999f;

}  // namespace

void TriangleList::begin(const Projection& projection) {
  projection_ = projection;
  entries_.clear();
  vertices_.clear();
}

void TriangleList::addProjected(const glm::vec2 (&pixels)[3], const Color (&colors)[3], float depth,
                                int order) {
  const bool blend = colors[0].a < kOpaque || colors[1].a < kOpaque || colors[2].a < kOpaque;
  entries_.push_back({depth, order, static_cast<std::uint32_t>(vertices_.size()), blend});
  for (int i = 0; i < 3; ++i)
    vertices_.push_back({pixels[i].x, pixels[i].y, colors[i]});
}

int TriangleList::add(const glm::vec3 (&corners)[3], const Color (&colors)[3], int order) {
  const float nearZ = projection_.nearClip;
  const int inFront = (corners[0].z > nearZ) + (corners[1].z > nearZ) + (corners[2].z > nearZ);
  if (inFront == 0) return 0;
  if (inFront == 3) {
    const glm::vec2 px[3] = {project(corners[0]), project(corners[1]), project(corners[2])};
    addProjected(px, colors, (corners[0].z + corners[1].z + corners[2].z) / 3.0f, order);
    return 1;
  }
  // One plane cuts a triangle into a triangle or a quad.
  glm::vec3 points[4];
  Color cols[4];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[j];
    const bool aIn = a.z > nearZ, bIn = b.z > nearZ;
    if (aIn) {
      points[n] = a;
      cols[n++] = colors[i];
    }
    if (aIn != bIn) {
      const float t = (nearZ - a.z) / (b.z - a.z);
      points[n] = a + (b - a) * t;
      points[n].z = nearZ;  // exactly on the plane, never behind it through rounding
      cols[n++] = colors[i] + (colors[j] - colors[i]) * t;
    }
  }
  addClippedPolygon(points, cols, n, order);
  return n - 2;
}

void TriangleList::addClippedPolygon(const glm::vec3* points, const Color* colors, int count, int order) {
  float depth = 0;
  for (int i = 0; i < count; ++i)
    depth += points[i].z;
  depth /= static_cast<float>(count);
  for (int i = 1; i + 1 < count; ++i) {
    const glm::vec2 px[3] = {project(points[0]), project(points[i]), project(points[i + 1])};
    const Color c[3] = {colors[0], colors[i], colors[i + 1]};
    addProjected(px, c, depth, order);
  }
}

void TriangleList::draw(RenderSystem& render) {
  if (entries_.empty()) return;
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.first < b.first;  // equal depths keep the order they came in, frame after frame
  });
  sorted_.clear();
  sorted_.reserve(vertices_.size());
  std::size_t runStart = 0;
  bool runBlend = entries_.front().blend;
  auto flush = [&] {
    const std::size_t count = sorted_.size() - runStart;
    if (count > 0)
      render.drawTriangles(sorted_.data() + runStart, static_cast<int>(count), nullptr, runBlend);
    runStart = sorted_.size();
  };
  for (const Entry& e : entries_) {
    if (e.blend != runBlend) {
      flush();
      runBlend = e.blend;
    }
    sorted_.insert(sorted_.end(), vertices_.begin() + e.first, vertices_.begin() + e.first + 3);
  }
  flush();
}

}  // namespace engine
