#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// A triangle soup to bake from: vertices and index triples, in one space (local to a walkable
/// object, or world space once collected). Triangles wind either way; slope alone decides what
/// is walkable.
class NavGeometry {
 public:
  /// Adds a triangle.
  void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  /// Adds a flat rectangle in the x–z plane centred on `center`, `size` wide (x) and deep (z).
  void addPlane(const glm::vec3& center, const glm::vec2& size);
  /// Adds the six faces of an axis-aligned box; its top face is the walkable part.
  void addBox(const glm::vec3& center, const glm::vec3& size);
  /// Adds a flat strip `width` wide whose middle follows the polyline (at least two points);
  /// joints are mitred, so curves drawn as polylines stay the same width.
  void addStrip(const std::vector<glm::vec3>& centerLine, float width);
  /// Adds another soup, each vertex mapped by `transform`.
  void append(const NavGeometry& other, const glm::mat4& transform);

  /// True with no triangle.
  bool empty() const { return indices_.empty(); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  int addVertex(const glm::vec3& v);

  std::vector<glm::vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
