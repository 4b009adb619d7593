/*
 * Bakes triangles into a tiled Detour mesh in three steps that must run in order. The settings are
 * checked and a grid is laid over the geometry, each tile listing the triangles near it; worker
 * threads then run Recast on the tiles; last, one thread joins the results. Workers only read the
 * builder's members and write to the tile they have claimed, so errors and totals are recorded
 * outside that step.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {

namespace {

static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are handed to Recast as packed floats");

constexpr int kVertsPerPoly = 6;
constexpr long kMaxGridTiles = 1 << 20;
constexpr int kRefBits = 22;  // tile and polygon bits of a 32-bit polygon reference (10 stay for salt)

// Recast's working buffers of one tile, freed however the build ends.
struct TileScratch {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* mesh = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~TileScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(mesh);
    rcFreePolyMeshDetail(detail);
  }
};

// Rounds up: 5 gives 8, 8 stays 8, and 0 or 1 gives 1.
int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v)
    p <<= 1;
  return p;
}

int log2Of(int powerOfTwo) {
  int bits = 0;
  while ((1 << bits) < powerOfTwo)
    ++bits;
  return bits;
}

// Voxelises the tile's triangles and keeps the spans an agent can stand on.
bool rasterize(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry,
               const std::vector<int>& triangles, TileScratch& w) {
  if (!rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  const auto& idx = geometry.indices();
  std::vector<int> tris;
  tris.reserve(triangles.size() * 3);
  for (int t : triangles)
    tris.insert(tris.end(), {idx[3 * t], idx[3 * t + 1], idx[3 * t + 2]});
  // Recast only marks the triangles flat enough to walk on. Steeper ones keep RC_NULL_AREA but are
  // still rasterised, so they stand in the agent's way.
  std::vector<unsigned char> areas(triangles.size(), RC_NULL_AREA);
  const float* verts = &geometry.vertices()[0].x;
  const int nv = static_cast<int>(geometry.vertices().size());
  const int nt = static_cast<int>(triangles.size());
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *w.solid, cfg.walkableClimb))
    return false;
  // The order matters: this filter can make a span walkable again, so run after the ledge filter
  // it would undo that one's work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);
  return true;
}

// Turns the walkable spans into convex polygons with height detail.
bool polygonize(rcContext& ctx, const rcConfig& cfg, TileScratch& w) {
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
    return false;
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.compact)) return false;
  if (!rcBuildDistanceField(&ctx, *w.compact)) return false;
  if (!rcBuildRegions(&ctx, *w.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  if (!rcBuildContours(&ctx, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
    return false;
  // A tile with nothing to stand on is a success with zero polygons, not an error.
  if (w.contours->nconts == 0) return true;
  if (!rcBuildPolyMesh(&ctx, *w.contours, cfg.maxVertsPerPoly, *w.mesh)) return false;
  return rcBuildPolyMeshDetail(&ctx, *w.mesh, *w.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *w.detail);
}

// Packs the tile's polygons into Detour's tile format; every polygon walkable, area 0.
bool packTile(const rcConfig& cfg, const NavBakeSettings& s, TileScratch& w, int tx, int ty,
              unsigned char** data, int* size) {
  rcPolyMesh& pm = *w.mesh;
  // Detour's default filter rejects a polygon whose flags are all zero, so every polygon gets one
  // bit.
  std::vector<unsigned short> flags(pm.npolys, 1);
  for (int i = 0; i < pm.npolys; ++i)
    pm.areas[i] = 0;
  dtNavMeshCreateParams p{};
  p.verts = pm.verts;
  p.vertCount = pm.nverts;
  p.polys = pm.polys;
  p.polyAreas = pm.areas;
  p.polyFlags = flags.data();
  p.polyCount = pm.npolys;
  p.nvp = pm.nvp;
  p.detailMeshes = w.detail->meshes;
  p.detailVerts = w.detail->verts;
  p.detailVertsCount = w.detail->nverts;
  p.detailTris = w.detail->tris;
  p.detailTriCount = w.detail->ntris;
  // World units here, while the fields of the same names in cfg count voxels.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  p.tileX = tx;
  p.tileY = ty;
  // Recast has already taken the border off these bounds, so they fit the bare tile; cfg's bounds
  // still include it.
  rcVcopy(p.bmin, pm.bmin);
  rcVcopy(p.bmax, pm.bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  return dtCreateNavMeshData(&p, data, size);
}

}  // namespace

// One unit of work, filled in by a single worker. The triangle list points into buckets_, which
// must stay unchanged while tiles are in use.
struct NavMeshBuilder::Tile {
  int x = 0, y = 0;
  const std::vector<int>* triangles = nullptr;
  unsigned char* data = nullptr;  // Detour tile data (dtAlloc), handed to the mesh
  int size = 0;
  int polygons = 0;
  bool failed = false;
};

NavMeshBuilder::NavMeshBuilder(const NavBakeSettings& settings, const NavGeometry& geometry)
    : settings_(settings), geometry_(geometry) {}

bool NavMeshBuilder::prepareGrid() {
  const NavBakeSettings& s = settings_;
  // Written as !(x > 0), the first three tests also refuse NaN.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 ||
      s.agentMaxClimb < 0 || s.tileSize < 16 || s.tileSize > 1024) {
    error_ = "bake settings out of range";
    return false;
  }
  if (geometry_.empty()) {
    error_ = "no walkable geometry";
    return false;
  }
  const auto& verts = geometry_.vertices();
  rcCalcBounds(&verts[0].x, static_cast<int>(verts.size()), &bmin_.x, &bmax_.x);
  // Just under a cell below the lowest ground, so that ground there voxelises to its true height.
  bmin_.y -= s.cellHeight * 0.999f;
  bmax_.y += s.agentHeight + s.cellHeight;
  // At the defaults a tile is 128 × 0.25 = 32 units wide, so geometry 100 units long needs
  // ceil(3.125) = 4 columns. The max keeps one column when all vertices share the same x.
  const float tileWorld = s.tileSize * s.cellSize;
  gridWidth_ = std::max(1, static_cast<int>(std::ceil((bmax_.x - bmin_.x) / tileWorld)));
  gridHeight_ = std::max(1, static_cast<int>(std::ceil((bmax_.z - bmin_.z) / tileWorld)));
  if (static_cast<long>(gridWidth_) * gridHeight_ > kMaxGridTiles) {
    error_ = "walkable area too large for the cell and tile size";
    return false;
  }
  // The border lets a tile see its neighbours' ground, so erosion by the agent's radius does not
  // cut a gap along the seam. Radius 0.5 at cell 0.25 gives 2 + 3 = 5 cells.
  borderCells_ = static_cast<int>(std::ceil(s.agentRadius / s.cellSize)) + 3;
  buckets_.assign(static_cast<std::size_t>(gridWidth_) * gridHeight_, {});
  const float pad = borderCells_ * s.cellSize;
  const auto& idx = geometry_.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const glm::vec3 &a = verts[idx[t]], &b = verts[idx[t + 1]], &c = verts[idx[t + 2]];
    // Growing the box by the border puts a triangle into neighbouring tiles too. With 32-unit
    // tiles and a pad of 1.25, one spanning 33 to 40 from the grid's edge grows to 31.75 to 41.25
    // and lands in tiles 0 and 1.
    const glm::vec3 lo = glm::min(a, glm::min(b, c)) - pad, hi = glm::max(a, glm::max(b, c)) + pad;
    const int x0 = std::max(0, static_cast<int>((lo.x - bmin_.x) / tileWorld));
    const int x1 = std::min(gridWidth_ - 1, static_cast<int>((hi.x - bmin_.x) / tileWorld));
    const int y0 = std::max(0, static_cast<int>((lo.z - bmin_.z) / tileWorld));
    const int y1 = std::min(gridHeight_ - 1, static_cast<int>((hi.z - bmin_.z) / tileWorld));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        buckets_[static_cast<std::size_t>(y) * gridWidth_ + x].push_back(int(t / 3));
  }
  return true;
}

NavMeshPtr NavMeshBuilder::build() {
  if (!prepareGrid()) return nullptr;
  std::vector<Tile> tiles;
  for (int y = 0; y < gridHeight_; ++y)
    for (int x = 0; x < gridWidth_; ++x) {
      const auto& bucket = buckets_[static_cast<std::size_t>(y) * gridWidth_ + x];
      if (!bucket.empty()) tiles.push_back(Tile{x, y, &bucket});
    }
  buildTiles(tiles);
  NavMeshPtr mesh = assemble(tiles);
  // assemble() nulls the pointers the mesh took over, so nothing is freed twice, even when it
  // gives up halfway.
  for (Tile& t : tiles)
    dtFree(t.data);  // whatever the mesh did not take
  return mesh;
}

// False means a real failure; a tile without walkable polygons returns true and leaves its data
// null.
bool NavMeshBuilder::buildTile(Tile& tile) const {
  const NavBakeSettings& s = settings_;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so voxel sizes do not flatter the agent:
  // with 0.5 cells, height 1.75 becomes 4 and climb 0.75 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  // Counted in cells, so the world area it covers grows with the cell size: 25 square units at
  // 0.25.
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.tileSize = s.tileSize;
  cfg.borderSize = borderCells_;
  cfg.width = cfg.height = s.tileSize + 2 * borderCells_;
  cfg.detailSampleDist = s.cellSize * 6;
  cfg.detailSampleMaxError = s.cellHeight;
  const float tileWorld = s.tileSize * s.cellSize, pad = borderCells_ * s.cellSize;
  // Only x and z are replaced below. All tiles keep the grid's full height range, so heights are
  // quantised from the same base and match across seams.
  rcVcopy(cfg.bmin, &bmin_.x);
  rcVcopy(cfg.bmax, &bmax_.x);
  cfg.bmin[0] = bmin_.x + tile.x * tileWorld - pad;
  cfg.bmin[2] = bmin_.z + tile.y * tileWorld - pad;
  cfg.bmax[0] = bmin_.x + (tile.x + 1) * tileWorld + pad;
  cfg.bmax[2] = bmin_.z + (tile.y + 1) * tileWorld + pad;

  rcContext ctx(false);
  TileScratch w;
  if (!w.solid || !w.compact || !w.contours || !w.mesh || !w.detail) return false;
  if (!rasterize(ctx, cfg, geometry_, *tile.triangles, w) || !polygonize(ctx, cfg, w)) return false;
  // Must come before packing: Detour refuses to pack a tile without polygons, and the tile would
  // count as failed.
  if (w.mesh->npolys == 0) return true;
  tile.polygons = w.mesh->npolys;
  return packTile(cfg, s, w, tile.x, tile.y, &tile.data, &tile.size);
}

namespace {

// A background build's thread gives way to the frame's own threads (the main thread and a
// driver's) wherever they want a processor.
void stepBack() {
#ifdef __linux__
  // On Linux the nice value belongs to a thread, so this lowers just the calling one. Nothing
  // raises it again, so a gated build belongs on a thread that ends with it.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

}  // namespace

void NavMeshBuilder::buildTiles(std::vector<Tile>& tiles) const {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int wanted = settings_.threads > 0 ? settings_.threads : std::min(cores, 16);
  // No more workers than tiles. The inner max keeps the upper bound at 1 when there are none, as
  // clamp needs it not to fall below the lower one.
  const int workers = std::clamp(wanted, 1, std::max(1, static_cast<int>(tiles.size())));
  std::atomic<std::size_t> next{0};
  const std::atomic<bool> never{false};
  auto work = [&] {
    if (gate_) stepBack();
    for (;;) {
      if (gate_) gate_->pass(urgent_ ? *urgent_ : never);
      // The atomic counter gives each index to one worker, so the tiles need no lock.
      const std::size_t i = next++;
      if (i >= tiles.size()) return;
      tiles[i].failed = !buildTile(tiles[i]);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < workers; ++i)
    pool.emplace_back(work);
  work();
  for (auto& t : pool)
    t.join();
}

NavMeshPtr NavMeshBuilder::assemble(std::vector<Tile>& tiles) {
  int maxPolys = 0;
  for (const Tile& t : tiles) {
    if (t.failed) {
      error_ = "a tile failed to build (out of memory?)";
      return nullptr;
    }
    if (t.data) ++tiles_;
    polygons_ += t.polygons;
    maxPolys = std::max(maxPolys, t.polygons);
  }
  if (tiles_ == 0) {
    error_ = "no walkable area left after the bake (too thin, too steep or too small)";
    return nullptr;
  }
  // 300 tiles round up to 512, which takes 9 bits and leaves 13, so up to 8192 polygons per tile.
  const int tileBits = log2Of(nextPowerOfTwo(tiles_));
  const int polyBits = kRefBits - tileBits;
  if (polyBits < 1 || maxPolys > (1 << polyBits)) {
    error_ = "too many tiles or polygons for the mesh; use larger tiles or cells";
    return nullptr;
  }
  dtNavMeshParams params{};
  // Must be the corner buildTile() counts tiles from, or tile coordinates would not match the
  // tiles' bounds.
  params.orig[0] = bmin_.x, params.orig[1] = bmin_.y, params.orig[2] = bmin_.z;
  params.tileWidth = params.tileHeight = settings_.tileSize * settings_.cellSize;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polyBits;
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    error_ = "the navigation mesh could not be set up";
    return nullptr;
  }
  for (Tile& t : tiles) {
    if (!t.data) continue;
    if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      error_ = "a tile could not be added to the mesh";
      return nullptr;
    }
    // Cleared only once the mesh owns the data; after a failed add it is still ours and build()
    // frees it.
    t.data = nullptr;
  }
  return mesh;
}

}  // namespace engine
