#pragma once

// Private to engine/nav.

#include <atomic>
#include <string>

#include "engine/core/DrawGate.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTypes.h"

namespace engine {

/// Bakes world-space triangles into a tiled Detour mesh with Recast, the tiles on worker threads.
class NavMeshBuilder {
 public:
  /// Keeps references to both for the build.
  NavMeshBuilder(const NavBakeSettings& settings, const NavGeometry& geometry);

  /// Makes the build background work: its threads (the calling one included) step back in
  /// priority, and before each tile pass `gate` (kept for the build) unless `urgent` is set.
  void passBeforeTiles(DrawGate::Shared* gate, const std::atomic<bool>* urgent) {
    gate_ = gate;
    urgent_ = urgent;
  }
  /// The mesh, or nullptr with error() telling why.
  NavMeshPtr build();
  const std::string& error() const { return error_; }
  /// Tiles and polygons of the last build.
  int tiles() const { return tiles_; }
  int polygons() const { return polygons_; }

 private:
  struct Tile;
  bool prepareGrid();
  void buildTiles(std::vector<Tile>& tiles) const;
  bool buildTile(Tile& tile) const;
  NavMeshPtr assemble(std::vector<Tile>& tiles);

  const NavBakeSettings& settings_;
  const NavGeometry& geometry_;
  glm::vec3 bmin_{0}, bmax_{0};
  int gridWidth_ = 0, gridHeight_ = 0;
  int borderCells_ = 0;
  std::vector<std::vector<int>> buckets_;  // triangle indices touching each tile (with its border)
  DrawGate::Shared* gate_ = nullptr;
  const std::atomic<bool>* urgent_ = nullptr;
  std::string error_;
  int tiles_ = 0;
  int polygons_ = 0;
};

}  // namespace engine
