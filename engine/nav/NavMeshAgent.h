#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavTypes.h"

namespace engine {

class NavSurface;

/// Moves its object over a navigation surface towards a destination, following the corners of
/// the full path: it speeds up by `acceleration` up to `speed`, brakes to stop `stoppingDistance`
/// short of the end, and turns to face its way at `angularSpeed`. Moves once a frame after the
/// per-frame steps (Navigation::afterUpdate), by the scaled frame time. A new destination is
/// planned at the next move: until then the path is pending. Disabling the agent drops its path;
/// enabling it places it on the mesh at its object's position.
class NavMeshAgent : public Component {
  ENGINE_COMPONENT(NavMeshAgent)

 public:
  /// An agent with everyday settings (speed 3.5, acceleration 8, turning 120°/s).
  NavMeshAgent();
  /// Copies the settings, not the path or the placement.
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  /// The surface (0..31) the agent walks on; changing it drops the path and re-places the agent.
  void setSurface(int surface);
  int surface() const { return surface_; }
  /// Top speed, world units per second.
  void setSpeed(float speed) { speed_ = speed; }
  float speed() const { return speed_; }
  /// Change of speed, world units per second squared (speeding up and braking).
  void setAcceleration(float acceleration) { acceleration_ = acceleration; }
  float acceleration() const { return acceleration_; }
  /// Turning rate, degrees per second.
  void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float angularSpeed() const { return angularSpeed_; }
  /// The agent stops this far (along the path) before the end.
  void setStoppingDistance(float distance) { stoppingDistance_ = distance; }
  float stoppingDistance() const { return stoppingDistance_; }
  /// Size used to keep agents apart (obstacle avoidance).
  void setRadius(float radius) { radius_ = radius; }
  float radius() const { return radius_; }
  /// Height used to tell agents on different floors apart (obstacle avoidance).
  void setHeight(float height) { height_ = height; }
  float height() const { return height_; }
  /// Whether the object's position follows the agent. Off, the agent moves on its own and the
  /// object stays where it is put; switched on again, the object jumps to the agent.
  void setUpdatePosition(bool on);
  bool updatePosition() const { return updatePosition_; }
  /// Whether the object turns to face the agent's way.
  void setUpdateRotation(bool on) { updateRotation_ = on; }
  bool updateRotation() const { return updateRotation_; }
  /// Whether turning also stands the object upright (only yaw kept); off, the yaw changes and
  /// any tilt stays.
  void setUpdateUpAxis(bool on) { updateUpAxis_ = on; }
  bool updateUpAxis() const { return updateUpAxis_; }
  /// Whether the agent keeps its radius clear of other avoiding agents on its surface.
  void setObstacleAvoidance(bool on) { obstacleAvoidance_ = on; }
  bool obstacleAvoidance() const { return obstacleAvoidance_; }

  /// Asks for a path to `target`, planned at the next move. False (logged) when the agent is
  /// disabled or its object inactive.
  bool setDestination(const glm::vec3& target);
  /// The last destination asked for.
  glm::vec3 destination() const { return destination_; }
  /// True from setDestination until the path is planned.
  bool pathPending() const { return pending_; }
  /// Of the planned path; Invalid when there is none.
  NavPathStatus pathStatus() const { return status_; }
  /// A planned path with at least one corner.
  bool hasPath() const { return !pending_ && status_ != NavPathStatus::Invalid && !corners_.empty(); }
  /// Every corner of the rest of the path, from the agent's position to the end.
  const std::vector<glm::vec3>& pathCorners() const { return corners_; }
  /// Length of the rest of the path: the sum of the corner-to-corner distances, 0 with one
  /// corner, kNavUnknownDistance while pending, invalid or without corners.
  float remainingDistance() const;
  /// Drops the path; the agent stops where it is.
  void resetPath();
  /// Jumps to the mesh point nearest to `position` (and moves the object there, whatever
  /// updatePosition says); the path is dropped. False (logged) when no mesh is near: the object
  /// is put at `position` and the agent waits off the mesh.
  bool warp(const glm::vec3& position);

  /// True while the agent stands on a polygon of its surface.
  bool isOnNavMesh() const;
  /// The agent's own position (the object's too while updatePosition is on).
  glm::vec3 position() const { return position_; }
  /// Current velocity, world units per second.
  glm::vec3 velocity() const { return velocity_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Navigation;
  struct State;

  bool ensureActive();
  void activate();
  void meshChanged();
  void simulate(const NavSurface* surface, float dt);
  void applyToObject(float dt);
  void nudge(const NavSurface& surface, const glm::vec3& offset);
  bool followObject(const NavSurface& surface);
  bool place(const NavSurface& surface, const glm::vec3& at);
  void plan(const NavSurface& surface);
  void move(const NavSurface& surface, float dt);
  void refreshCorners(const NavSurface& surface);
  void turn(float dt);
  void loseMesh();

  int surface_ = kNavDefaultSurface;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  bool updateUpAxis_ = true;
  bool obstacleAvoidance_ = true;

  glm::vec3 destination_{0};
  bool hasDestination_ = false;
  bool pending_ = false;
  NavPathStatus status_ = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners_;
  glm::vec3 position_{0};
  glm::vec3 velocity_{0};
  float currentSpeed_ = 0;
  glm::vec3 lastWritten_{0};  // where the agent last put its object
  bool snapObject_ = false;   // updatePosition came back on: move the object to the agent
  bool warnedOffMesh_ = false;
  std::unique_ptr<State> state_;  // placement and corridor; only while enabled on an active object
};

}  // namespace engine
