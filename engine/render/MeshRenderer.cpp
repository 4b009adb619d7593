#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

bool MeshRenderer::worldBounds(glm::vec3& centre, float& radius) const {
  if (!mesh_ || mesh_->positions().empty()) return false;
  const Transform& t = transform();
  if (boundsVersion_ != t.worldVersion()) {
    const glm::mat4& m = t.localToWorld();
    boundsCentre_ = glm::vec3(m * glm::vec4(mesh_->boundsCenter(), 1));
    const float scale =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    boundsRadius_ = glm::length(mesh_->boundsExtents()) * scale;
    boundsVersion_ = t.worldVersion();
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
  boundsVersion_ = 0;
  worldPoseChanged();
}

void MeshRenderer::worldPoseChanged() {
  if (slot_.view) slot_.view->moved(slot_.index);
}

void MeshRenderer::onEnable() {
  world().module<WorldRenderer>().add(this);
}

void MeshRenderer::onDisable() {
  if (auto* r = world().findModule<WorldRenderer>()) r->remove(this);
}

}  // namespace engine
