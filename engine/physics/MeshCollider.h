#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct TriangleMesh;

/// A static collider made of triangles (terrain, props of any shape). It never moves with a
/// body: on an object that has an enabled Rigidbody it is left out (logged). Both faces of each
/// triangle collide. Copies share the triangle data.
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)

 public:
  /// Sets the triangles: vertex positions in local units and three indices per triangle.
  /// Indices out of range, a count not divisible by three, or no triangle leave the collider
  /// empty (logged).
  void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
  /// Number of triangles in use.
  std::size_t triangleCount() const;

 private:
  bool movable() const override { return false; }
  std::unique_ptr<ColliderShape> makeShape(const glm::vec3& scale) const override;

  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
