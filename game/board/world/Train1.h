#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "data/StatusManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class NavMeshAgent;
class ParticleSystem;
}  // namespace engine

class GameScene;

/// The front car (locomotive) of the board's train: a navigation agent on the rail surface, the
/// fitted part models, a gentle sway, the customise and reward buttons that float over it, and a
/// one-second warp flag after it has been placed on a square.
class Train1 : public engine::Component {
  ENGINE_COMPONENT(Train1)

 public:
  /// The path length reported when no usable path exists.
  static constexpr float REMAINING_DISTANCE_INIT = 100000000.0f;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  /// The body that sways; the point the customise and warp cameras follow.
  engine::Ref<engine::GameObject> train;
  engine::Ref<engine::GameObject> trainCameraPoint;
  /// The floating buttons, shown, hidden and placed by the board every frame.
  engine::Ref<engine::GameObject> customButton;
  engine::Ref<engine::GameObject> rewardButton;
  engine::Ref<engine::GameObject> rewardButtonChild;
  /// Part model lists (entry 0 the default look).
  std::vector<engine::Ref<engine::GameObject>> entotsu, enshitsu, boiler, untenshitsu, sunabako, cowCatcher,
      headLight, joukiryuu, silinder, numberPlate, hitodeSousyoku, kitekiAndKane;
  /// The four model sets of the leading wheels and of the driving wheels with their rods.
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> senrin;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> dourin;
  /// Plays when the car stops at the end of a move or lands from a warp.
  engine::Ref<engine::ParticleSystem> stopParticle;
  /// 1 the car, 2 the customise button, 4 the reward button.
  int32_t onButtonFlg = 0;
  glm::vec3 targetPosition{0};
  float moveEndDistance = 0.1f;
  float speed = 15;
  float acceleration = 1000;
  /// A move is under way.
  bool moveFlg = false;
  /// Set for one second after a warp.
  bool warpFlg = false;
  float warpKeikaTime = 0;
  /// The sway loop.
  engine::SequenceHandle trainSequence;

  /// Jumps to a point at once and turns to a heading (Top 0, Right 90, Bottom 180, Left 270 degrees).
  void setTargetPositionWarp(glm::vec3 position, StatusManager::TrainHoukou targetHoukou);
  void setNavMeshAgentEnable(bool enable);
  /// Whether the car's transform follows its agent (off while the board moves the cars by hand).
  void setNavMeshAgentUpdatePositionEnable(bool enable);
  /// The endless sway of the body (height 1 to 1.0416 in 0.1 s steps), or still.
  void setTrainYure(bool enable);
  /// Shows the part models the player chose.
  void trainUpdate();
  /// Stops the sway.
  void _remove();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onFixedUpdate() override;
};
