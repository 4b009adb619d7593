/*
 * Keeps the baked surfaces together with the registered walkables and agents. A bake copies the
 * walkables' triangles into world space, builds a mesh from that copy alone, then swaps the mesh
 * in and tells the surface's agents. The background variant runs only the middle step on another
 * thread; the swap waits for finishBake(). After each update the agents are moved, pushed apart
 * and written back to their objects, in that order.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWalkable.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool validSurface(int surface) {
  return surface >= 0 && surface < kNavSurfaceCount;
}

// An object counts as under itself, so a walkable on the root is included.
bool isUnder(const GameObject& object, const GameObject& root) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The triangles whose corners are all finite numbers; counts the others.
NavGeometry finiteTriangles(const NavGeometry& geometry, int& dropped) {
  NavGeometry clean;
  const auto& v = geometry.vertices();
  const auto& idx = geometry.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    if (finite(v[idx[t]]) && finite(v[idx[t + 1]]) && finite(v[idx[t + 2]]))
      clean.addTriangle(v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]);
    else
      ++dropped;
  }
  return clean;
}

}  // namespace

Navigation::Navigation(World& world) : world_(world) {}

Navigation::~Navigation() = default;

// What the builder made of a bake's triangles (the part that may run on a worker thread).
struct Navigation::Built {
  NavMeshPtr mesh;
  std::string error;
  int inputTriangles = 0;
  int tiles = 0;
  int polygons = 0;
};

struct NavBakeJob::Work {
  // Dropping an unfinished job does not cancel it: this hurries the tiles along, then the future's
  // destructor blocks until the bake ends.
  ~Work() { hurry(); }
  // From now on the job's tiles pass the draw gate at once: someone waits for them.
  void hurry() {
    // Set before the gate is woken, so a worker that wakes finds the flag. The gate is null when
    // startBake() refused the surface number.
    urgent->store(true);
    if (gate) gate->wake();
  }
  int surface = 0;
  NavBakeSettings settings;
  Clock::time_point start;
  std::shared_ptr<DrawGate::Shared> gate;
  std::shared_ptr<std::atomic<bool>> urgent = std::make_shared<std::atomic<bool>>(false);
  // Last, so that it is waited for first.
  std::future<Navigation::Built> built;
};

// Defaulted here because destroying or moving a job needs the full Work type.
NavBakeJob::NavBakeJob() = default;
NavBakeJob::~NavBakeJob() = default;
NavBakeJob::NavBakeJob(NavBakeJob&&) noexcept = default;
NavBakeJob& NavBakeJob::operator=(NavBakeJob&&) noexcept = default;

bool NavBakeJob::ready() const {
  return work_ && work_->built.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

NavGeometry Navigation::collect(int surface, const GameObject* root) const {
  NavGeometry geometry;
  for (const NavWalkable* w : walkables_) {
    if (!w->feeds(surface) || (root && !isUnder(w->gameObject(), *root))) continue;
    // Triangles are copied in world space, so a background bake reads no scene objects.
    geometry.append(w->geometry(), w->transform().localToWorld());
  }
  return geometry;
}

auto Navigation::build(const NavBakeSettings& settings, const NavGeometry& geometry, DrawGate::Shared* gate,
                       const std::atomic<bool>* urgent) -> Built {
  Built built;
  int dropped = 0;
  // One broken vertex would spoil the bounds of the whole grid. Scanning first spares sound
  // geometry a copy. A broken vertex that no triangle uses drops nothing and gives no warning.
  const bool allFinite = std::all_of(geometry.vertices().begin(), geometry.vertices().end(), finite);
  const NavGeometry clean = allFinite ? NavGeometry() : finiteTriangles(geometry, dropped);
  if (dropped > 0) Log::warning("navigation bake: ", dropped, " triangles with broken coordinates skipped");
  const NavGeometry& input = allFinite ? geometry : clean;
  built.inputTriangles = input.triangleCount();
  NavMeshBuilder builder(settings, input);
  builder.passBeforeTiles(gate, urgent);
  built.mesh = builder.build();
  built.tiles = builder.tiles();
  built.polygons = builder.polygons();
  if (!built.mesh) built.error = builder.error();
  return built;
}

// A failed bake also removes the surface's earlier mesh. The number is used as an index unchecked,
// so callers test it first.
void Navigation::place(int surface, const NavBakeSettings& settings, Built built, NavBakeReport& report) {
  report.inputTriangles = built.inputTriangles;
  report.tiles = built.tiles;
  report.polygons = built.polygons;
  if (built.mesh) {
    surfaces_[surface] = std::make_unique<NavSurface>(std::move(built.mesh), settings);
    report.ok = true;
  } else {
    surfaces_[surface].reset();
    report.error = built.error;
    Log::error("navigation bake of surface ", surface, " failed: ", report.error);
  }
  // Told after the swap, on success and failure alike, because polygon references into the old
  // mesh no longer hold.
  for (NavMeshAgent* a : agents_)
    if (a->surface() == surface) a->meshChanged();
}

NavBakeReport Navigation::bake(int surface, const NavBakeSettings& settings, const GameObject* root) {
  const Clock::time_point start = Clock::now();
  NavBakeReport report = bakeGeometry(surface, settings, collect(surface, root));
  // Replaces the time set by bakeGeometry(), which leaves out the collecting.
  report.milliseconds = millisecondsSince(start);
  return report;
}

NavBakeReport Navigation::bakeGeometry(int surface, const NavBakeSettings& settings,
                                       const NavGeometry& geometry) {
  const Clock::time_point start = Clock::now();
  NavBakeReport report;
  if (!validSurface(surface)) {
    report.error = "no such surface";
    Log::error("navigation bake: no surface ", surface);
    return report;
  }
  place(surface, settings, build(settings, geometry), report);
  report.milliseconds = millisecondsSince(start);
  return report;
}

NavBakeJob Navigation::startBake(int surface, const NavBakeSettings& settings, const GameObject* root) {
  NavBakeJob job;
  job.work_ = std::make_unique<NavBakeJob::Work>();
  NavBakeJob::Work& work = *job.work_;
  work.surface = surface;
  work.settings = settings;
  work.start = Clock::now();
  // The job is returned without a task; finishBake() tests the number again and reports the error.
  if (!validSurface(surface)) return job;
  work.gate = world_.module<DrawGate>().shared();
  // Raised before the launch, so a running bake is already counted.
  busyWorkers_->fetch_add(1);
  // collect() runs here, on the calling thread, while the capture is set up. The task holds copies
  // and shared pointers, so later changes to the scene do not reach it.
  work.built = std::async(std::launch::async, [settings, geometry = collect(surface, root),
                                               busy = busyWorkers_, gate = work.gate, urgent = work.urgent] {
    // Counts down however the build ends, even by an exception.
    struct CountOut {
      std::atomic<int>& busy;
      ~CountOut() { busy.fetch_sub(1); }
    } countOut{*busy};
    return build(settings, geometry, gate.get(), urgent.get());
  });
  return job;
}

NavBakeReport Navigation::finishBake(NavBakeJob& job) {
  NavBakeReport report;
  if (!job.work_) {
    report.error = "no bake was started";
    Log::error("navigation bake: finished without a start");
    return report;
  }
  // Taking the work empties the job, so finishing it a second time reports an error.
  const std::unique_ptr<NavBakeJob::Work> work = std::move(job.work_);
  if (!validSurface(work->surface)) {
    report.error = "no such surface";
    Log::error("navigation bake: no surface ", work->surface);
    return report;
  }
  // Otherwise get() could wait for workers still held at the gate.
  work->hurry();
  place(work->surface, work->settings, work->built.get(), report);
  // Measured from startBake(), so it includes any time a finished bake lay waiting to be
  // collected.
  report.milliseconds = millisecondsSince(work->start);
  return report;
}

void Navigation::clear(int surface) {
  if (!validSurface(surface)) return;
  surfaces_[surface].reset();
  for (NavMeshAgent* a : agents_)
    if (a->surface() == surface) a->meshChanged();
}

bool Navigation::hasMesh(int surface) const {
  return this->surface(surface) != nullptr;
}

// Null covers both a bad number and a surface without a mesh, so the queries below need just one
// test.
const NavSurface* Navigation::surface(int index) const {
  return validSurface(index) ? surfaces_[index].get() : nullptr;
}

std::optional<glm::vec3> Navigation::nearestPoint(int surface, const glm::vec3& p) const {
  const NavSurface* s = this->surface(surface);
  glm::vec3 onMesh = p;
  if (!s || !s->nearest(p, &onMesh)) return std::nullopt;
  return onMesh;
}

NavPath Navigation::findPath(int surface, const glm::vec3& from, const glm::vec3& to) const {
  const NavSurface* s = this->surface(surface);
  return s ? s->findPath(from, to) : NavPath{};
}

NavRaycastHit Navigation::raycast(int surface, const glm::vec3& from, const glm::vec3& to) const {
  const NavSurface* s = this->surface(surface);
  if (s) return s->raycast(from, to);
  // A missing mesh is answered like a start off the mesh: blocked at once, at the starting point.
  NavRaycastHit none;
  none.hit = true;
  none.position = from;
  return none;
}

void Navigation::afterUpdate(World& world) {
  if (world.sceneHeld()) return;
  const float dt = world.time().deltaTime;
  // Each stage finishes for all agents before the next begins, so separation compares agents that
  // have all moved, and objects receive the corrected result.
  for (NavMeshAgent* a : agents_)
    a->simulate(surface(a->surface()), dt);
  separateAgents();
  for (NavMeshAgent* a : agents_)
    a->applyToObject(dt);
}

void Navigation::separateAgents() {
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent& a = *agents_[i];
    const NavSurface* s = surface(a.surface());
    if (!s || !a.isOnNavMesh()) continue;
    // Starting at i + 1 visits each pair once.
    for (std::size_t j = i + 1; j < agents_.size(); ++j) {
      NavMeshAgent& b = *agents_[j];
      if (b.surface() != a.surface() || !b.isOnNavMesh()) continue;
      if (!a.obstacleAvoidance() && !b.obstacleAvoidance()) continue;
      glm::vec3 gap = b.position() - a.position();
      gap.y = 0;
      const float d = glm::length(gap), reach = a.radius() + b.radius();
      // The height test keeps agents on different floors from pushing each other.
      if (d >= reach || std::abs(b.position().y - a.position().y) > std::max(a.height(), b.height()))
        continue;
      // Agents on the very same spot part along x, so the result does not depend on chance.
      const glm::vec3 away = d > 1e-5f ? gap / d : glm::vec3(1, 0, 0);
      // Two avoiding agents split the overlap; a single one takes it all. With radii of 0.5 and a
      // gap of 0.6 the overlap is 0.4, so each moves 0.2, or one moves 0.4.
      const float share = a.obstacleAvoidance() && b.obstacleAvoidance() ? 0.5f : 1.0f;
      if (a.obstacleAvoidance()) a.nudge(*s, -away * (reach - d) * share);
      if (b.obstacleAvoidance()) b.nudge(*s, away * (reach - d) * share);
    }
  }
}

// Held as a plain pointer, so it must be removed before the walkable is destroyed.
void Navigation::addWalkable(NavWalkable* walkable) {
  walkables_.push_back(walkable);
}

void Navigation::removeWalkable(NavWalkable* walkable) {
  std::erase(walkables_, walkable);
}

// The order of adding is the order in which agents are simulated and paired for separation.
void Navigation::addAgent(NavMeshAgent* agent) {
  agents_.push_back(agent);
}

void Navigation::removeAgent(NavMeshAgent* agent) {
  std::erase(agents_, agent);
}

}  // namespace engine
