#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// Triangle geometry in its object's local space, shared (read-only) by the renderers that draw
/// it. A triangle's front side is the one its normal cross(b - a, c - a) points to; only front
/// sides are drawn. Per-vertex colours are optional and multiply the material colour.
class Mesh {
 public:
  Mesh() = default;
  /// Triangles reaching a missing vertex are dropped and colours of the wrong count ignored, each
  /// with a log line naming the mesh.
  Mesh(std::string name, std::vector<glm::vec3> positions, std::vector<std::uint32_t> indices,
       std::vector<Color> colors = {});

  const std::string& name() const { return name_; }
  const std::vector<glm::vec3>& positions() const { return positions_; }
  /// Three vertex indices per triangle.
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  /// Empty, or one colour per vertex.
  const std::vector<Color>& colors() const { return colors_; }
  /// Unit normal of each triangle (zero for a degenerate one).
  const std::vector<glm::vec3>& faceNormals() const { return normals_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

  /// Local axis-aligned bounds (both zero for an empty mesh).
  glm::vec3 boundsMin() const { return min_; }
  glm::vec3 boundsMax() const { return max_; }
  glm::vec3 boundsCenter() const { return (min_ + max_) * 0.5f; }
  /// Half the size of the bounds.
  glm::vec3 boundsExtents() const { return (max_ - min_) * 0.5f; }

 private:
  std::string name_;
  std::vector<glm::vec3> positions_;
  std::vector<std::uint32_t> indices_;
  std::vector<Color> colors_;
  std::vector<glm::vec3> normals_;
  glm::vec3 min_{0}, max_{0};
};

}  // namespace engine
