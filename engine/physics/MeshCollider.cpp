/*
 * Turns a triangle list into a Bullet shape for static colliders. setMesh checks the indices and
 * builds one TriangleMesh that is not changed afterwards; makeShape wraps its tree in a thin
 * scaled shape, so a new scale needs no new tree. Every shape made holds its own reference to the
 * mesh, so replacing the mesh cannot free data an older shape still reads.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {

/// Triangles in Bullet's layout with their bounding-volume tree, shared by copies of a collider.
struct TriangleMesh {
  // The array and the tree hold raw pointers into these two vectors, so neither may grow or move
  // once the constructor ends. Keep the member order too: destruction runs backwards, tree first
  // and vectors last.
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
  std::unique_ptr<btBvhTriangleMeshShape> tree;

  TriangleMesh(const std::vector<glm::vec3>& v, const std::vector<std::uint32_t>& i) {
    vertices.reserve(v.size());
    for (const glm::vec3& p : v)
      vertices.push_back(toBt(p));
    indices.assign(i.begin(), i.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    array.addIndexedMesh(part, PHY_INTEGER);
    tree = std::make_unique<btBvhTriangleMeshShape>(&array, true);
  }
};

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
  mesh_.reset();
  // Four indices fail here; with four vertices, an index of 4 fails the range test below.
  const bool whole = !indices.empty() && indices.size() % 3 == 0;
  bool inRange = true;
  for (std::uint32_t i : indices)
    inRange = inRange && i < vertices.size();
  if (!whole || !inRange) {
    Log::error("MeshCollider on ", gameObject().name(), ": ", indices.size(), " indices over ",
               vertices.size(), " vertices do not make whole triangles; the collider is empty");
  } else {
    mesh_ = std::make_shared<const TriangleMesh>(vertices, indices);
  }
  shapeChanged();
}

std::size_t MeshCollider::triangleCount() const {
  return mesh_ ? mesh_->indices.size() / 3 : 0;
}

std::unique_ptr<ColliderShape> MeshCollider::makeShape(const glm::vec3& scale) const {
  // With no valid mesh there is no shape at all, rather than an empty one.
  if (!mesh_) return nullptr;
  auto out = std::make_unique<ColliderShape>();
  out->keepAlive = mesh_;
  out->shape = std::make_unique<btScaledBvhTriangleMeshShape>(mesh_->tree.get(), toBt(scale));
  return out;
}

}  // namespace engine
