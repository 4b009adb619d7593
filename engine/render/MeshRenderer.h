#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/MaterialHolder.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at its object's transform with one material (see MaterialHolder), flat-shaded.
/// Turning the component off (setEnabled) hides it. Template copies share the mesh.
class MeshRenderer : public MaterialHolder {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  /// A world-space sphere around the mesh (for culling); false without a mesh.
  bool worldBounds(glm::vec3& centre, float& radius) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
