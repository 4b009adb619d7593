#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Navigation surfaces are numbered 0..31: each bake fills one, each agent walks on one, and a
/// walkable object may feed several (a bit mask).
inline constexpr int kNavSurfaceCount = 32;
/// The surface used when nothing else is said.
inline constexpr int kNavDefaultSurface = 0;

/// The length reported for a path that is not known: pending, invalid or without corners.
/// A finite stand-in for infinity, so that "arrived when the length is infinite or short"
/// tests never see it as arrived.
inline constexpr float kNavUnknownDistance = 1e8f;

/// How one surface is baked. Lengths in world units, angles in degrees.
struct NavBakeSettings {
  /// Horizontal voxel size. The walkable area shrinks by agentRadius (rounded up to whole cells)
  /// plus one cell at open edges, so a strip keeps a walkable middle only when it is wider than
  /// 2 × (agentRadius + cellSize): a 2-unit strip at cell 0.25 and radius 0.25 keeps 1 unit.
  float cellSize = 0.25f;
  /// Vertical voxel size.
  float cellHeight = 0.1f;
  /// The agent's clearance from the edge of the walkable area (the area shrinks by it).
  float agentRadius = 0.5f;
  /// Free height needed above the surface.
  float agentHeight = 2.0f;
  /// Highest step the agent walks up or down.
  float agentMaxClimb = 0.4f;
  /// Steepest walkable slope.
  float agentMaxSlope = 45.0f;
  /// Tile side in cells; the mesh is built tile by tile on all cores, and only tiles that hold
  /// walkable triangles are built.
  int tileSize = 128;
  /// Isolated islands smaller than this (square world units) are dropped.
  float minRegionArea = 1.0f;
  /// Longest polygon edge along the border; 0 for no limit.
  float maxEdgeLength = 12.0f;
  /// How far a border may stray from the voxel outline, in cells.
  float maxSimplificationError = 1.3f;
  /// Half size of the box in which points (agents, destinations, queries) are snapped onto the
  /// mesh; a point farther than that from any polygon is off the mesh.
  glm::vec3 searchExtents{2.0f, 4.0f, 2.0f};
  /// Worker threads for the tiles; 0 for one per core (at most 16).
  int threads = 0;
};

/// What a bake made (or why it made nothing).
struct NavBakeReport {
  bool ok = false;
  /// Why the bake failed, empty when it worked.
  std::string error;
  int inputTriangles = 0;
  int tiles = 0;
  int polygons = 0;
  /// Wall time of the whole bake (collection included).
  double milliseconds = 0;
};

/// State of a path: reaching the destination, ending at the reachable point nearest to it, or no
/// path at all (no agent placement, destination off the mesh, or nothing asked yet).
enum class NavPathStatus { Complete, Partial, Invalid };

/// A path as a list of corners (world positions) from its start to its end.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;

  /// Sum of the corner-to-corner distances: 0 with one corner, kNavUnknownDistance with none
  /// or when the path is invalid. A partial path is measured like a complete one.
  float length() const;
};

/// Result of a ray walked along the mesh surface.
struct NavRaycastHit {
  /// True when a border stopped the ray before its end.
  bool hit = false;
  /// Where the ray stopped (its end when nothing was hit), on the surface.
  glm::vec3 position{0};
  /// Outward normal of the border that was hit (zero when none).
  glm::vec3 normal{0};
  /// Distance from the start to `position`, in the horizontal plane.
  float distance = 0;
};

}  // namespace engine
