/*
 * Builds the shape of an overlay around its hole. The outline goes through the hole object's
 * matrix to make an inner ring, and quads join that ring to a far one.
 */
#include "engine/ui/HoleOverlay.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

std::vector<glm::vec2> HoleOverlay::circle(float radius, int segments) {
  std::vector<glm::vec2> out;
  if (segments < 3) segments = 3;
  out.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    // Stops one step short of the full turn, so the first point is not repeated: 4 segments give
    // 0, 90, 180 and 270 degrees.
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

std::vector<glm::vec2> HoleOverlay::coverTriangles(float reach) const {
  std::vector<glm::vec2> tris;
  const GameObject* h = hole.get();
  if (!h || outline.size() < 3) return tris;
  const glm::mat4 m = h->transform().localToWorld();
  const glm::vec4 c4 = m * glm::vec4(0, 0, 0, 1);
  const glm::vec2 centre{c4.x, c4.y};
  const std::size_t n = outline.size();
  std::vector<glm::vec2> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec4 p = m * glm::vec4(outline[i], 0, 1);
    inner[i] = {p.x, p.y};
    // The far ring follows the outline's own directions, so a hole shrunk to a point still
    // leaves no gap between neighbouring quads.
    const float len = glm::length(outline[i]);
    // A point on the origin has no direction; the x axis stands in, which avoids a division by
    // zero.
    const glm::vec2 dir = len > 0 ? outline[i] / len : glm::vec2(1, 0);
    // Adding the inner distance keeps each far point outside its inner one: reach 1000 and inner
    // distance 50 give 1050.
    outer[i] = centre + dir * (reach + glm::length(inner[i] - centre));
  }
  tris.reserve(n * 6);
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo joins the last point to the first, closing the ring.
    const std::size_t j = (i + 1) % n;
    tris.insert(tris.end(), {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
  }
  return tris;
}

}  // namespace engine
