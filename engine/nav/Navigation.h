#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DrawGate.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTypes.h"

namespace engine {

class GameObject;
class NavMeshAgent;
class NavSurface;
class NavWalkable;

/// A bake running on a worker thread, from the walkables as they were when it started. Move only;
/// dropping a job that is still running waits for it and keeps nothing.
class NavBakeJob {
 public:
  NavBakeJob();
  ~NavBakeJob();
  NavBakeJob(NavBakeJob&&) noexcept;
  NavBakeJob& operator=(NavBakeJob&&) noexcept;
  /// True while a started bake has not been finished with Navigation::finishBake().
  bool pending() const { return work_ != nullptr; }
  /// True once the worker is done, so finishing does not wait.
  bool ready() const;

 private:
  friend class Navigation;
  struct Work;
  std::unique_ptr<Work> work_;
};

/// The world's navigation meshes and agents. A bake turns walkable triangles into the mesh of
/// one surface (0..31), replacing what the surface held; agents on that surface re-place
/// themselves and re-plan. Agents move once a frame in afterUpdate, after the per-frame steps
/// and routines. Queries snap their points onto the mesh within the surface's search extents.
class Navigation : public WorldModule {
 public:
  /// Made by World::module<Navigation>().
  explicit Navigation(World& world);
  ~Navigation() override;

  /// Bakes `surface` from the enabled walkables on active objects that feed it, under `root`
  /// when one is given (the root included). A failed bake (nothing walkable, bad settings) is
  /// logged, leaves the surface empty and says why in the report.
  NavBakeReport bake(int surface, const NavBakeSettings& settings, const GameObject* root = nullptr);
  /// Bakes `surface` from world-space triangles.
  NavBakeReport bakeGeometry(int surface, const NavBakeSettings& settings, const NavGeometry& geometry);
  /// The same bake as bake(), its walkables read now and its mesh built on worker threads, which
  /// give way to the frame's threads (a lower priority) and pass the world's DrawGate before each
  /// tile; the surface keeps what it holds until finishBake().
  NavBakeJob startBake(int surface, const NavBakeSettings& settings, const GameObject* root = nullptr);
  /// Waits for the job (if it is still running, its tiles passing the gate from then on), then
  /// puts its mesh in place on the calling thread exactly as bake() does and reports as bake()
  /// does. A job that is not pending reports an error.
  NavBakeReport finishBake(NavBakeJob& job);
  /// Bakes started with startBake() whose worker thread is still building (finished or not).
  int bakesOnWorkers() const { return busyWorkers_->load(); }
  /// Empties a surface.
  void clear(int surface);
  /// True when the surface holds a baked mesh.
  bool hasMesh(int surface) const;

  /// The closest point of the mesh to `p` within the search extents, or nothing.
  std::optional<glm::vec3> nearestPoint(int surface, const glm::vec3& p) const;
  /// A path between two points (the corners include both ends, snapped onto the mesh).
  NavPath findPath(int surface, const glm::vec3& from, const glm::vec3& to) const;
  /// Walks a ray along the surface from `from` towards `to` and stops at the first border.
  NavRaycastHit raycast(int surface, const glm::vec3& from, const glm::vec3& to) const;

  /// The agents that are enabled on active objects, in the order they were enabled (they move
  /// in this order).
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

  /// Moves every agent by the frame's scaled time.
  void afterUpdate(World& world) override;

 private:
  friend class NavBakeJob;
  friend class NavMeshAgent;
  friend class NavWalkable;

  struct Built;
  static Built build(const NavBakeSettings& settings, const NavGeometry& geometry,
                     DrawGate::Shared* gate = nullptr, const std::atomic<bool>* urgent = nullptr);
  NavGeometry collect(int surface, const GameObject* root) const;
  void place(int surface, const NavBakeSettings& settings, Built built, NavBakeReport& report);
  const NavSurface* surface(int index) const;
  void addWalkable(NavWalkable* walkable);
  void removeWalkable(NavWalkable* walkable);
  void addAgent(NavMeshAgent* agent);
  void removeAgent(NavMeshAgent* agent);
  void separateAgents();

  World& world_;
  std::array<std::unique_ptr<NavSurface>, kNavSurfaceCount> surfaces_;
  std::vector<NavWalkable*> walkables_;
  std::vector<NavMeshAgent*> agents_;
  // Shared with the workers, which count themselves out when they return.
  std::shared_ptr<std::atomic<int>> busyWorkers_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace engine
