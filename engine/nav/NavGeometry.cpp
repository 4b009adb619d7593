#include "engine/nav/NavGeometry.h"

#include <algorithm>

namespace engine {

namespace {

// The horizontal left-hand normal of a direction (y up, x right, z forward).
glm::vec3 leftOf(const glm::vec3& d) {
  glm::vec3 flat(d.x, 0, d.z);
  const float len = glm::length(flat);
  if (len < 1e-6f) return {0, 0, 0};
  return glm::vec3(-flat.z, 0, flat.x) / len;
}

}  // namespace

int NavGeometry::addVertex(const glm::vec3& v) {
  vertices_.push_back(v);
  return static_cast<int>(vertices_.size()) - 1;
}

void NavGeometry::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const int i = addVertex(a);
  addVertex(b);
  addVertex(c);
  indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void NavGeometry::addPlane(const glm::vec3& center, const glm::vec2& size) {
  const glm::vec3 hx(size.x / 2, 0, 0), hz(0, 0, size.y / 2);
  const int i = addVertex(center - hx - hz);
  addVertex(center + hx - hz);
  addVertex(center + hx + hz);
  addVertex(center - hx + hz);
  indices_.insert(indices_.end(), {i, i + 2, i + 1, i, i + 3, i + 2});
}

void NavGeometry::addBox(const glm::vec3& center, const glm::vec3& size) {
  const glm::vec3 h = size / 2.0f;
  const int base = static_cast<int>(vertices_.size());
  for (int k = 0; k < 8; ++k)
    addVertex(center + glm::vec3(k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z));
  // Corner k has bit 0 = +x, bit 1 = +y, bit 2 = +z; two triangles per face.
  static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2},
                                  {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : faces)
    indices_.insert(indices_.end(),
                    {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
}

void NavGeometry::addStrip(const std::vector<glm::vec3>& centerLine, float width) {
  if (centerLine.size() < 2 || width <= 0) return;
  const float half = width / 2;
  const std::size_t n = centerLine.size();
  const int base = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 in = leftOf(centerLine[i] - centerLine[i == 0 ? 0 : i - 1]);
    const glm::vec3 out = leftOf(centerLine[std::min(i + 1, n - 1)] - centerLine[i]);
    glm::vec3 miter = in + out;
    const float len = glm::length(miter);
    miter = len < 1e-6f ? (glm::length(out) > 0 ? out : in) : miter / len;
    const glm::vec3 ref = glm::length(out) > 0 ? out : in;
    // Sharp turns would throw the mitre far out; cap it at four half-widths.
    const float scale = half / std::max(glm::dot(miter, ref), 0.25f);
    addVertex(centerLine[i] + miter * scale);
    addVertex(centerLine[i] - miter * scale);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const int l0 = base + static_cast<int>(2 * i), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
    indices_.insert(indices_.end(), {l0, l1, r1, l0, r1, r0});
  }
}

void NavGeometry::append(const NavGeometry& other, const glm::mat4& transform) {
  const int base = static_cast<int>(vertices_.size());
  // Left to the vectors' own growth: reserving each soup's exact room copied everything gathered
  // so far on every append (thousands of rail pieces gathered in one bake).
  for (const glm::vec3& v : other.vertices_)
    vertices_.push_back(glm::vec3(transform * glm::vec4(v, 1)));
  for (int i : other.indices_)
    indices_.push_back(base + i);
}

}  // namespace engine
