/*
 * Answers spatial questions on one baked mesh through a shared Detour query object. Points are
 * first snapped to a polygon; a path search then finds a corridor of polygons, which is pulled
 * straight into corners. When the goal is out of reach, the end point moves onto the last polygon
 * of the corridor, so the corners still end on the mesh.
 */
#include "engine/nav/NavSurface.h"

#include <DetourCommon.h>

namespace engine {

namespace {

// Size of the search's node pool. When it runs out, Detour returns the best route so far, which
// findCorridor() reports as Partial.
constexpr int kQueryNodes = 8192;

const float* ptr(const glm::vec3& v) {
  return &v.x;
}
float* ptr(glm::vec3& v) {
  return &v.x;
}

}  // namespace

void NavMeshFree::operator()(dtNavMesh* mesh) const {
  dtFreeNavMesh(mesh);
}

// mesh_ is declared before query_, so the query that points into the mesh is destroyed first.
NavSurface::NavSurface(NavMeshPtr mesh, const NavBakeSettings& settings)
    : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery), settings_(settings) {
  query_->init(mesh_.get(), kQueryNodes);
}

NavSurface::~NavSurface() = default;

dtPolyRef NavSurface::nearest(const glm::vec3& p, glm::vec3* onMesh) const {
  dtPolyRef ref = 0;
  glm::vec3 closest = p;
  const dtStatus st =
      query_->findNearestPoly(ptr(p), ptr(settings_.searchExtents), &filter_, &ref, ptr(closest));
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // tested. The caller's onMesh stays untouched then.
  if (dtStatusFailed(st) || ref == 0) return 0;
  if (onMesh) *onMesh = closest;
  return ref;
}

NavPathStatus NavSurface::findCorridor(dtPolyRef startRef, const glm::vec3& start, const glm::vec3& to,
                                       std::vector<dtPolyRef>& polys, glm::vec3& end) const {
  polys.clear();
  const dtPolyRef endRef = nearest(to, &end);
  if (startRef == 0 || endRef == 0) return NavPathStatus::Invalid;
  // Detour fills a raw array, so the vector is sized for the longest corridor first and cut to the
  // real count afterwards.
  polys.resize(kMaxPathPolys);
  int count = 0;
  const dtStatus st =
      query_->findPath(startRef, endRef, ptr(start), ptr(end), &filter_, polys.data(), &count, kMaxPathPolys);
  polys.resize(dtStatusFailed(st) ? 0 : count);
  if (polys.empty()) return NavPathStatus::Invalid;
  if (polys.back() == endRef) return NavPathStatus::Complete;
  // The search stopped short (another island, or the corridor limit): end on the last polygon.
  glm::vec3 closest = end;
  query_->closestPointOnPoly(polys.back(), ptr(end), ptr(closest), nullptr);
  end = closest;
  return NavPathStatus::Partial;
}

void NavSurface::straightPath(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                              std::vector<glm::vec3>& corners) const {
  corners.clear();
  if (count <= 0) return;
  // Without extra options a straight path has at most one corner per portal plus both ends.
  corners.resize(static_cast<std::size_t>(count) + 2);
  int n = 0;
  const dtStatus st = query_->findStraightPath(ptr(start), ptr(end), polys, count, ptr(corners[0]), nullptr,
                                               nullptr, &n, static_cast<int>(corners.size()));
  corners.resize(dtStatusFailed(st) ? 0 : n);
}

NavPath NavSurface::findPath(const glm::vec3& from, const glm::vec3& to) const {
  NavPath path;
  glm::vec3 start = from, end = to;
  const dtPolyRef startRef = nearest(from, &start);
  std::vector<dtPolyRef> polys;
  // A start off the mesh needs no test of its own: its zero reference makes findCorridor() return
  // Invalid.
  path.status = findCorridor(startRef, start, to, polys, end);
  if (path.status == NavPathStatus::Invalid) return path;
  straightPath(start, end, polys.data(), static_cast<int>(polys.size()), path.corners);
  if (path.corners.empty()) path.status = NavPathStatus::Invalid;
  return path;
}

NavRaycastHit NavSurface::raycast(const glm::vec3& from, const glm::vec3& to) const {
  NavRaycastHit result;
  glm::vec3 start = from;
  const dtPolyRef startRef = nearest(from, &start);
  result.position = start;
  if (startRef == 0) {
    result.hit = true;
    return result;
  }
  float t = 0;
  glm::vec3 normal(0);
  dtPolyRef visited[256];
  int visitedCount = 0;
  query_->raycast(startRef, ptr(start), ptr(to), &filter_, &t, ptr(normal), visited, &visitedCount, 256);
  // Detour sets t to the largest float when the ray reaches its end; otherwise it is the fraction
  // travelled before a wall. From x 2 towards 10, a t of 0.25 stops at 4.
  result.hit = t <= 1.0f;
  const float f = result.hit ? t : 1.0f;
  glm::vec3 p = start + (to - start) * f;
  // The ray is cast in the horizontal plane; put the end point back on the surface.
  if (visitedCount > 0) {
    float h = p.y;
    // If the height lookup fails, the height interpolated along the ray stays.
    if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], ptr(p), &h))) p.y = h;
  }
  result.position = p;
  result.normal = result.hit ? normal : glm::vec3(0);
  result.distance = glm::length(glm::vec2(p.x - start.x, p.z - start.z));
  return result;
}

}  // namespace engine
