#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace engine

class Riyacar;

/// A carpenter of a station's construction: it lands on its construction point 0, runs to point 1
/// as a navigation agent (moveFlg while under way), then jumps from point to point while it
/// hammers. The motionless driver inside each site machine is one too.
class PenguinDaiku : public engine::Component {
  ENGINE_COMPONENT(PenguinDaiku)

 public:
  enum class State : int32_t { Idle = 0, Aruku = 1, Hashiru = 2, Tontenkanten = 3, Hakobu = 4 };

  /// The path length reported when there is no usable path.
  static constexpr float REMAINING_DISTANCE_INIT = 100000000.0f;
  /// Seconds a move may last before the carpenter is put on its target (a path that never
  /// becomes usable would hold the construction for ever).
  static constexpr float MOVE_TIME_MAX = 60;

  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Riyacar> riyacar;
  engine::Ref<engine::GameObject> mokuzai;
  /// The dust trail shown while it runs (set in the template).
  engine::Ref<engine::ParticleSystem> dashParticle;
  std::vector<engine::Ref<engine::GameObject>> koujiPoints;
  int32_t koujiPointNo = 0;
  /// What it faces every frame, or none.
  engine::Ref<engine::GameObject> lookAt;
  /// Path length measured in the last frame of a move.
  float remainingDistance = REMAINING_DISTANCE_INIT;
  /// Agent speed and acceleration of every moving state, before and after the speed correction.
  float runSpeed = 5;
  float runAcceleration = 10;
  /// A move is under way.
  bool moveFlg = false;
  /// Seconds the current move has run.
  float moveTime = 0;
  /// Where the current move goes.
  glm::vec3 targetPosition{0};

  /// Multiplies runSpeed and runAcceleration by max(local scale x / 0.2, 1), on top of their values.
  void speedHosei();
  /// REMAINING_DISTANCE_INIT with no agent, while the path is pending, invalid or has no corners; 0
  /// with one corner; else the sum of the corner-to-corner distances.
  float getPathRemainingDistance() const;
  /// Keeps the points, puts the carpenter (agent off) on point 0 facing point 1; index 1.
  void setKoujiPoints(const std::vector<engine::Ref<engine::GameObject>>& points);
  /// Agent on, the state, and the move to point 1.
  void kensetsuStart(State state);
  /// The agent's destination; the move starts and the dust trail plays.
  void setTargetPosition(float x, float y, float z);
  /// Agent off, on to the next construction point (the last two alternate), hammering.
  void warpNextKoujiPoint();
  /// The animation and the agent's drive of a state (any unknown value counts as Hakobu).
  void setState(State state);
  void setLookAt(engine::GameObject* target) { lookAt = engine::Ref<engine::GameObject>(target); }
  void setRiyacar(Riyacar* cart);
  /// Destroys the cart, if any.
  void removeRiyacar();
  void setMokuzai(engine::GameObject* lumber);
  /// Destroys the lumber, if any.
  void removeMokuzai();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  void setAgentEnabled(bool on);
  void moveEnd();
  /// Puts the carpenter at a world position with its agent off.
  void putAt(glm::vec3 position);
};
