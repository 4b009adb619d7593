/*
 * Walks an agent over a NavSurface along a Detour path corridor. activate() creates state_, tries
 * to place the agent and registers it with Navigation. simulate() then takes up outside moves of
 * the object, finds the mesh again if it was lost, plans a pending destination and moves;
 * applyToObject() carries the result to the transform. position_, the corridor and state_->ref
 * must describe the same spot, so each corridor move is followed by reading position and polygon
 * back from it.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourPathCorridor.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

// Moves closer than this to the agent's own last write are not the object being moved by hand.
constexpr float kMovedByHand = 1e-3f;
// Hand moves up to this far slide the agent along the surface; longer ones re-place it.
constexpr float kSlideLimit = 2.0f;

// The step stops at the target and can't overshoot it from either side.
float approach(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

float cornerLength(const std::vector<glm::vec3>& corners) {
  float sum = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    sum += glm::distance(corners[i - 1], corners[i]);
  return sum;
}

}  // namespace

struct NavMeshAgent::State {
  // Detour allocates the corridor's path buffer in init(), which must come before the first
  // reset().
  State() { corridor.init(NavSurface::kMaxPathPolys); }
  dtPolyRef ref = 0;  // the polygon under the agent; 0 while off the mesh
  dtPathCorridor corridor;
};

NavMeshAgent::NavMeshAgent() = default;

// state_ stays null in the copy, so it is placed and registered by its own activation.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      surface_(other.surface_),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      radius_(other.radius_),
      height_(other.height_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_),
      updateUpAxis_(other.updateUpAxis_),
      obstacleAvoidance_(other.obstacleAvoidance_) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::onEnable() {
  // ensureActive() may have run first; activating twice would register the agent twice and discard
  // its corridor.
  if (!state_) activate();
}

bool NavMeshAgent::ensureActive() {
  // Another component's enable step may steer the agent before the agent's own has run.
  if (!state_ && isActiveAndEnabled()) activate();
  return state_ != nullptr;
}

void NavMeshAgent::activate() {
  Navigation& nav = world().module<Navigation>();
  state_ = std::make_unique<State>();
  position_ = lastWritten_ = transform().position();
  warnedOffMesh_ = false;
  // Finding no mesh here is no failure: ref stays 0 and simulate() tries again at each step.
  if (const NavSurface* s = nav.surface(surface_)) place(*s, position_);
  nav.addAgent(this);
}

void NavMeshAgent::onDisable() {
  if (auto* nav = world().findModule<Navigation>()) nav->removeAgent(this);
  state_.reset();
  hasDestination_ = pending_ = false;
  status_ = NavPathStatus::Invalid;
  corners_.clear();
  velocity_ = glm::vec3(0);
  currentSpeed_ = 0;
}

void NavMeshAgent::setSurface(int surface) {
  if (surface < 0 || surface >= kNavSurfaceCount) {
    Log::error("navigation agent ", gameObject().name(), ": no surface ", surface);
    return;
  }
  if (surface == surface_) return;
  surface_ = surface;
  resetPath();
  meshChanged();
}

void NavMeshAgent::setUpdatePosition(bool on) {
  // While this flag is set simulate() skips followObject(), which would otherwise take the gap
  // between object and agent for a move by hand and pull the agent back to the object.
  if (on && !updatePosition_) snapObject_ = true;
  updatePosition_ = on;
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
  if (!ensureActive()) {
    Log::warning("navigation agent ", gameObject().name(), " is not active: destination ignored");
    return false;
  }
  destination_ = target;
  // The current speed is kept, so an agent given a new target while walking doesn't start again
  // from rest.
  hasDestination_ = pending_ = true;
  corners_.clear();
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (pending_ || status_ == NavPathStatus::Invalid || corners_.empty()) return kNavUnknownDistance;
  return cornerLength(corners_);
}

void NavMeshAgent::resetPath() {
  hasDestination_ = pending_ = false;
  status_ = NavPathStatus::Invalid;
  corners_.clear();
  velocity_ = glm::vec3(0);
  currentSpeed_ = 0;
  if (state_ && state_->ref) state_->corridor.reset(state_->ref, &position_.x);
}

bool NavMeshAgent::warp(const glm::vec3& position) {
  if (!ensureActive()) {
    Log::warning("navigation agent ", gameObject().name(), " is not active: warp ignored");
    return false;
  }
  resetPath();
  const Navigation* nav = world().findModule<Navigation>();
  const NavSurface* s = nav ? nav->surface(surface_) : nullptr;
  const bool placed = s && place(*s, position);
  if (!placed) {
    loseMesh();
    position_ = position;
    Log::warning("navigation agent ", gameObject().name(), ": no navigation mesh near the warp point");
  }
  transform().setPosition(position_);
  // Recording the write keeps the next simulate() from reading the warp as a move by hand.
  lastWritten_ = position_;
  snapObject_ = false;
  return placed;
}

bool NavMeshAgent::isOnNavMesh() const {
  return state_ && state_->ref != 0;
}

void NavMeshAgent::meshChanged() {
  if (!state_) return;
  // The old polygon reference may mean nothing in the changed mesh. With ref at 0 the next
  // simulate() places the agent afresh, and a known destination is planned again.
  loseMesh();
  corners_.clear();
  pending_ = hasDestination_;
}

void NavMeshAgent::loseMesh() {
  state_->ref = 0;
  velocity_ = glm::vec3(0);
  currentSpeed_ = 0;
}

bool NavMeshAgent::place(const NavSurface& surface, const glm::vec3& at) {
  glm::vec3 onMesh = at;
  const dtPolyRef ref = surface.nearest(at, &onMesh);
  // On failure nothing has changed, position_ included, so a later attempt searches from the same
  // point.
  if (!ref) return false;
  state_->ref = ref;
  position_ = onMesh;
  state_->corridor.reset(ref, &position_.x);
  warnedOffMesh_ = false;
  return true;
}

void NavMeshAgent::simulate(const NavSurface* surface, float dt) {
  if (!state_) return;
  if (surface && updatePosition_ && !snapObject_) followObject(*surface);
  if (!surface || (!state_->ref && !place(*surface, position_))) {
    if (state_->ref) loseMesh();
    velocity_ = glm::vec3(0);
    // A destination doesn't wait for the mesh to return. hasDestination_ stays set, though, so
    // meshChanged() or a long move by hand makes it pending again.
    if (pending_) {
      pending_ = false;
      status_ = NavPathStatus::Invalid;
      corners_.clear();
    }
    if (!warnedOffMesh_)
      Log::warning("navigation agent ", gameObject().name(), " is off the navigation mesh");
    warnedOffMesh_ = true;
    return;
  }
  if (pending_) plan(*surface);
  if (hasPath()) {
    move(*surface, dt);
  } else {
    velocity_ = glm::vec3(0);
    currentSpeed_ = 0;
  }
}

bool NavMeshAgent::followObject(const NavSurface& surface) {
  const glm::vec3 p = transform().position();
  if (glm::distance(p, lastWritten_) <= kMovedByHand) return false;
  lastWritten_ = p;
  // With the agent at its last written spot, an object shifted by 1 unit slides along the surface,
  // while one shifted by 3 exceeds kSlideLimit and is placed anew. An agent off the mesh takes the
  // second way at any distance.
  if (state_->ref && glm::distance(p, position_) <= kSlideLimit) {
    state_->corridor.movePosition(&p.x, &surface.query(), &surface.filter());
    position_ = glm::make_vec3(state_->corridor.getPos());
    state_->ref = state_->corridor.getFirstPoly();
    if (hasPath()) refreshCorners(surface);
    return true;
  }
  // A long jump: find the mesh again there and plan anew.
  loseMesh();
  position_ = p;
  corners_.clear();
  pending_ = hasDestination_;
  return true;
}

void NavMeshAgent::plan(const NavSurface& surface) {
  pending_ = false;
  std::vector<dtPolyRef> polys;
  glm::vec3 end = destination_;
  status_ = surface.findCorridor(state_->ref, position_, destination_, polys, end);
  // Done before the status check, so that after a failed search the corridor still holds the
  // agent's own polygon for later slides and nudges.
  state_->corridor.reset(state_->ref, &position_.x);
  if (status_ == NavPathStatus::Invalid) {
    corners_.clear();
    Log::warning("navigation agent ", gameObject().name(), ": no path to (", destination_.x, ", ",
                 destination_.y, ", ", destination_.z, ")");
    return;
  }
  state_->corridor.setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
  refreshCorners(surface);
}

void NavMeshAgent::refreshCorners(const NavSurface& surface) {
  const dtPathCorridor& c = state_->corridor;
  surface.straightPath(glm::make_vec3(c.getPos()), glm::make_vec3(c.getTarget()), c.getPath(),
                       c.getPathCount(), corners_);
  // Without corners hasPath() is false, and simulate() then brings the agent to rest.
  if (corners_.empty()) status_ = NavPathStatus::Invalid;
}

void NavMeshAgent::move(const NavSurface& surface, float dt) {
  const float accel = std::max(acceleration_, 0.0f);
  const float room = std::max(0.0f, cornerLength(corners_) - stoppingDistance_);
  // Brake so as to come to rest where the room runs out: the fastest speed from which slowing
  // by accel × dt each step still stops within the room (v²/2a + v·dt/2 = room).
  const float step = accel * dt / 2;
  const float brake = std::sqrt(step * step + 2 * accel * room) - step;
  // With accel 8, dt 0.1 and room 0.5, step is 0.4 and brake is sqrt(0.16 + 8) - 0.4, about 2.46.
  // That is below the default speed of 3.5, so braking sets the target.
  const float target = room > 0 ? std::min(std::max(speed_, 0.0f), brake) : 0.0f;
  currentSpeed_ = approach(currentSpeed_, target, accel * dt);
  const float travel = std::min(currentSpeed_ * dt, room);
  if (travel <= 0) {
    velocity_ = glm::vec3(0);
    // A zero dt also ends up here, but with room left the speed is kept, so walking resumes at the
    // old pace.
    if (room <= 0) currentSpeed_ = 0;
    return;
  }
  glm::vec3 p = position_, dir(0);
  float left = travel;
  // Corner 0 is where the agent stands, so walking starts towards corner 1. With 0.5 to travel and
  // that corner 0.3 away, it goes to the corner and spends the other 0.2 on the next segment. The
  // corridor follows leg by leg because movePosition() searches only locally, and one jump across
  // a bend could catch on a mesh edge.
  for (std::size_t i = 1; left > 0 && i < corners_.size();) {
    const glm::vec3 seg = corners_[i] - p;
    const float d = glm::length(seg);
    if (d > 1e-6f) dir = seg / d;
    if (d <= left) {
      p = corners_[i++];
      left -= d;
    } else {
      p += dir * left;
      left = 0;
    }
    state_->corridor.movePosition(&p.x, &surface.query(), &surface.filter());
  }
  position_ = glm::make_vec3(state_->corridor.getPos());
  state_->ref = state_->corridor.getFirstPoly();
  // When room cut the travel short, the speed drops to what was really covered: 0.1 units in 0.1 s
  // gives 1, even if 2 was reached.
  if (dt > 0) currentSpeed_ = std::min(currentSpeed_, travel / dt);
  velocity_ = dir * currentSpeed_;
  refreshCorners(surface);
}

// Shifts the agent without touching velocity_, so a push doesn't change the heading turn() aims
// for.
void NavMeshAgent::nudge(const NavSurface& surface, const glm::vec3& offset) {
  if (!state_ || !state_->ref) return;
  const glm::vec3 p = position_ + offset;
  state_->corridor.movePosition(&p.x, &surface.query(), &surface.filter());
  position_ = glm::make_vec3(state_->corridor.getPos());
  state_->ref = state_->corridor.getFirstPoly();
  if (hasPath()) refreshCorners(surface);
}

void NavMeshAgent::applyToObject(float dt) {
  if (!state_) return;
  // Off the mesh the object is left where it is, unless a snap to the agent is still due.
  if (updatePosition_ && (state_->ref || snapObject_)) {
    transform().setPosition(position_);
    lastWritten_ = position_;
    snapObject_ = false;
  }
  if (updateRotation_) turn(dt);
}

void NavMeshAgent::turn(float dt) {
  // Almost no horizontal movement gives no usable heading, so the object keeps its facing.
  if (velocity_.x * velocity_.x + velocity_.z * velocity_.z < 1e-8f) return;
  Transform& t = transform();
  const float want = glm::degrees(std::atan2(velocity_.x, velocity_.z));
  const glm::vec3 f = t.forward();
  // An object facing straight up or down has no yaw of its own; taking the wanted one makes delta
  // 0.
  const float have = f.x * f.x + f.z * f.z > 1e-8f ? glm::degrees(std::atan2(f.x, f.z)) : want;
  const float reach = std::max(angularSpeed_, 0.0f) * dt;
  // remainder() picks the shorter way round: want 170 and have -170 differ by 340, which becomes
  // -20. At 120 degrees per second and dt 0.1, reach is 12, so this step turns by -12.
  const float delta = std::clamp(std::remainder(want - have, 360.0f), -reach, reach);
  const glm::vec3 up(0, 1, 0);
  if (updateUpAxis_)
    t.setRotation(glm::angleAxis(glm::radians(have + delta), up));
  else
    t.setRotation(glm::angleAxis(glm::radians(delta), up) * t.rotation());
}

}  // namespace engine
