/*
 * Builds an immutable mesh in one pass through the constructor. Bad triangles are filtered out
 * first, so the normals can then index the vertices unchecked.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Mesh::Mesh(std::string name, std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
           std::vector<Color> colors)
    : name_(std::move(name)), positions_(std::move(positions)), colors_(std::move(colors)) {
  if (indices.size() % 3 != 0)
    Log::error("mesh '", name_, "': ", indices.size(), " indices is not whole triangles");
  // Counted from the member, since the `positions` parameter has been moved from.
  const std::size_t n = positions_.size();
  std::size_t dropped = 0;
  indices_.reserve(indices.size());
  // The bound skips an incomplete last triangle: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) {
      ++dropped;
      continue;
    }
    indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (dropped > 0) Log::error("mesh '", name_, "': ", dropped, " triangles reach past the vertices; dropped");
  if (!colors_.empty() && colors_.size() != n) {
    Log::error("mesh '", name_, "': ", colors_.size(), " colours for ", n, " vertices; ignored");
    colors_.clear();
  }
  normals_.reserve(indices_.size() / 3);
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    const glm::vec3 a = positions_[indices_[i]], b = positions_[indices_[i + 1]],
                    c = positions_[indices_[i + 2]];
    const glm::vec3 cr = glm::cross(b - a, c - a);
    const float len = glm::length(cr);
    // A degenerate triangle still gets an entry, which keeps normal k with triangle k, and zero
    // avoids dividing by a vanishing length.
    normals_.push_back(len > 1e-12f ? cr / len : glm::vec3(0));
  }
  // Bounds take in every vertex, even one that no triangle uses.
  if (!positions_.empty()) {
    min_ = max_ = positions_.front();
    for (const glm::vec3& p : positions_) {
      min_ = glm::min(min_, p);
      max_ = glm::max(max_, p);
    }
  }
}

}  // namespace engine
