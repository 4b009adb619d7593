#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MaterialHolder.h"
#include "engine/render/Mesh.h"

namespace engine {

class WorldRenderer;

/// Draws a mesh at its object's transform with one material (see MaterialHolder), flat-shaded.
/// Turning the component off (setEnabled) hides it. Template copies share the mesh.
class MeshRenderer : public MaterialHolder, private TransformWatcher {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  ~MeshRenderer() override;

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh);

  /// A world-space sphere around the mesh (for culling); false without a mesh. Kept until the
  /// mesh or the world matrix changes.
  bool worldBounds(glm::vec3& centre, float& radius) const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void fetchAhead() const override;

 private:
  friend class WorldRenderer;
  /// Where the renderer sits in the view's list while it is shown; a copy is in no list yet.
  struct Slot {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t index = kNone;
    WorldRenderer* view = nullptr;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  void worldPoseChanged() override;
  /// worldBounds() with this object's transform at hand.
  bool worldBoundsAt(const Transform& t, glm::vec3& centre, float& radius) const;

  std::shared_ptr<const Mesh> mesh_;
  // The mesh's own bounds, read when it is set: culling a moved renderer then touches no mesh.
  glm::vec3 localCentre_{0};
  float localRadius_ = 0;
  bool hasVertices_ = false, hasTriangles_ = false;
  Slot slot_;
  mutable glm::vec3 boundsCentre_{0};
  mutable float boundsRadius_ = 0;
  mutable std::uint64_t boundsVersion_ = 0;  // the transform's world version they were made at
};

}  // namespace engine
