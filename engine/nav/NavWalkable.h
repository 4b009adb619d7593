#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTypes.h"

namespace engine {

/// Marks its object as ground to bake navigation surfaces from. Carries triangles in the
/// object's local space (its pose and scale apply at bake time). Only enabled walkables on
/// active objects are collected; hiding helper walkables after a bake leaves the mesh as it is.
class NavWalkable : public Component {
  ENGINE_COMPONENT(NavWalkable)

 public:
  NavWalkable() = default;
  /// Copies the triangles and the surface mask.
  NavWalkable(const NavWalkable& other);

  /// The local triangles; edit them through this (addPlane, addBox, addStrip, ...).
  NavGeometry& geometry() { return geometry_; }
  const NavGeometry& geometry() const { return geometry_; }
  /// Which surfaces collect these triangles: bit n for surface n (all surfaces by default).
  void setSurfaceMask(std::uint32_t mask) { surfaceMask_ = mask; }
  std::uint32_t surfaceMask() const { return surfaceMask_; }
  /// True when the walkable feeds that surface.
  bool feeds(int surface) const {
    return surface >= 0 && surface < kNavSurfaceCount && (surfaceMask_ >> surface) & 1u;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  NavGeometry geometry_;
  std::uint32_t surfaceMask_ = 0xffffffffu;
};

}  // namespace engine
