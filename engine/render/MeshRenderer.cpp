/*
 * Keeps a mesh renderer's bounding sphere and its place in a WorldRenderer's list. setMesh copies
 * the mesh's local bounds into the component, and worldBoundsAt turns them into a world sphere
 * that it reuses while the transform's world version stays the same. slot_.view is null while the
 * renderer is in no list, so mesh and pose changes are passed on only while it is listed.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

bool MeshRenderer::worldBounds(glm::vec3& centre, float& radius) const {
  return worldBoundsAt(transform(), centre, radius);
}

bool MeshRenderer::worldBoundsAt(const Transform& t, glm::vec3& centre, float& radius) const {
  if (!hasVertices_) return false;
  const std::uint64_t version = t.worldVersion();
  if (boundsVersion_ != version) {
    const glm::mat4& m = t.localToWorld();
    boundsCentre_ = glm::vec3(m * glm::vec4(localCentre_, 1));
    // The longest axis decides, so an unevenly scaled mesh still fits: scales 1, 2 and 3 give 9
    // here and a radius three times as large.
    const float scale2 = std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                                   glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))});
    boundsRadius_ = localRadius_ * std::sqrt(scale2);
    boundsVersion_ = version;
  }
  centre = boundsCentre_;
  radius = boundsRadius_;
  return true;
}

MeshRenderer::~MeshRenderer() {
  if (slot_.view) slot_.view->remove(this);
}

void MeshRenderer::setMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  hasVertices_ = mesh_ && !mesh_->positions().empty();
  hasTriangles_ = hasVertices_ && mesh_->triangleCount() > 0;
  localCentre_ = hasVertices_ ? mesh_->boundsCenter() : glm::vec3(0);
  localRadius_ = hasVertices_ ? glm::length(mesh_->boundsExtents()) : 0.0f;
  // Drops the sphere made from the old mesh; the transform's version alone would not show the
  // change.
  boundsVersion_ = 0;
  if (slot_.view) slot_.view->meshChanged(slot_.index);
  worldPoseChanged();
}

void MeshRenderer::worldPoseChanged() {
  if (slot_.view) slot_.view->moved(slot_.index);
}

void MeshRenderer::onEnable() {
  world().module<WorldRenderer>().add(this);
}

void MeshRenderer::fetchAhead() const {
  if (slot_.view) slot_.view->fetchSlot(slot_.index);
}

void MeshRenderer::onDisable() {
  // Only a shown renderer is in a view's list, and it knows which.
  if (slot_.view) slot_.view->remove(this);
}

}  // namespace engine
