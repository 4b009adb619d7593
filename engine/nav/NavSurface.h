#pragma once

// Private to engine/nav: Detour types appear here and in the module's .cpp files only.

#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "engine/nav/NavTypes.h"

namespace engine {

/// Frees a Detour mesh.
struct NavMeshFree {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshFree>;

/// One baked navigation mesh with its query object; every search on the surface goes through
/// it. Owned by the Navigation module; agents reach it by surface number each update.
class NavSurface {
 public:
  /// Longest polygon corridor of one path.
  static constexpr int kMaxPathPolys = 4096;

  /// Takes the mesh; queries snap points within the settings' search extents.
  NavSurface(NavMeshPtr mesh, const NavBakeSettings& settings);
  ~NavSurface();
  NavSurface(const NavSurface&) = delete;
  NavSurface& operator=(const NavSurface&) = delete;

  const NavBakeSettings& settings() const { return settings_; }
  /// The query object (its search scratch changes with every query; main thread only).
  dtNavMeshQuery& query() const { return *query_; }
  /// Every polygon passes; all cost the same.
  const dtQueryFilter& filter() const { return filter_; }

  /// The polygon nearest to `p` within the search extents (0 when none), and the closest point
  /// on it.
  dtPolyRef nearest(const glm::vec3& p, glm::vec3* onMesh) const;
  /// Polygon corridor from a placed start to `to`; `end` becomes the reachable end point.
  NavPathStatus findCorridor(dtPolyRef startRef, const glm::vec3& start, const glm::vec3& to,
                             std::vector<dtPolyRef>& polys, glm::vec3& end) const;
  /// Corners of the straight path through a corridor.
  void straightPath(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                    std::vector<glm::vec3>& corners) const;
  /// A whole path between two points (both snapped onto the mesh).
  NavPath findPath(const glm::vec3& from, const glm::vec3& to) const;
  /// A ray along the surface from `from` (snapped) towards `to`.
  NavRaycastHit raycast(const glm::vec3& from, const glm::vec3& to) const;

 private:
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  dtQueryFilter filter_;
  NavBakeSettings settings_;
};

}  // namespace engine
