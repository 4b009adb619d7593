#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider;
class HingeJoint;
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class GameScene;
class Train1;

/// The rear car of the board's train. A dynamic body hung on a hinge behind the locomotive (a
/// kinematic body): the locomotive's motion drags it along as a trailer, and its navigation agent,
/// never given a destination, slides along the rail surface after each move and puts the car back
/// on it, so the car keeps to the rails round curves. It turns its wheels while the locomotive
/// runs, folds the hinge straight while the locomotive warps, sways, shows the fitted models of
/// part slots 15-20 and carries the reward chest with its coin and heart piles.
class Train2 : public engine::Component {
  ENGINE_COMPONENT(Train2)

 public:
  /// The hinge's swing either way, degrees.
  static constexpr float HINGE_JOINT_LIMIT_MIN = -45;
  static constexpr float HINGE_JOINT_LIMIT_MAX = 45;
  /// Distance between the two cars' centres when the hinge is straight, world units.
  static constexpr float CAR_SPACING = 7.4f;
  /// Degrees the wheels turn per physics step while the locomotive runs.
  static constexpr float WHEEL_DEGREES = 8;

  using ModelList = std::vector<engine::Ref<engine::GameObject>>;

  /// The board (nothing runs in the physics step without it); the locomotive it hangs on.
  engine::Ref<GameScene> gameScene;
  engine::Ref<Train1> train1;
  /// Taken from the object when the car is created.
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::HingeJoint> hj;
  /// The body that sways.
  engine::Ref<engine::GameObject> train;
  /// The reward chest (also its tap target), its closed lid and the coin and heart piles on it.
  engine::Ref<engine::GameObject> chestReward;
  engine::Ref<engine::GameObject> chestClosed;
  engine::Ref<engine::GameObject> coins;
  engine::Ref<engine::GameObject> hearts;
  /// Part model lists of slots 15, 16, 17, 19 and 20 (entry 0 the plain look).
  ModelList daiwaku, sousyokuPlate, sangoSousyoku, penguinSousyokuL, penguinSousyokuR;
  /// The four wheel sets of slot 18 (two wheels, rod, then the set's trim) and their list, built
  /// when the car is created.
  ModelList dourin0, dourin1, dourin2, dourin3;
  std::array<ModelList, 4> dourin;
  /// Sparkle over the chest while a pile shows.
  engine::Ref<engine::ParticleSystem> coinHeartParticle;
  /// 1 the chest was tapped (read and cleared by the board).
  int32_t onButtonFlg = 0;
  int32_t chestRewardButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  /// The locomotive's warp flag as seen in the previous physics step.
  bool warpFlg = false;
  /// The chest's resting local height, read when the car is created.
  float fallChestRewardY = 0;
  /// The rod's crank angle, degrees.
  float connectingRod2Angle = 0;
  /// The sway and the chest drop.
  engine::SequenceHandle thisSequence;
  engine::SequenceHandle fallChestRewardSequence;

  /// Switches the navigation agent on or off (with the locomotive's).
  void setNavMeshAgentEnable(bool enable);
  /// Whether the car's transform follows its agent.
  void setNavMeshAgentUpdatePositionEnable(bool enable);
  /// The endless sway of the body (height scale 1.2 to 1.25 in 0.1 s steps), or still at 1.2.
  void setTrainYure(bool enable);
  /// Shows the fitted models of slots 15-20.
  void trainUpdate();
  /// Shows the coin pile while the money reward is ready, the heart pile while the heart one is,
  /// and the sparkle while either shows. Called every second.
  void timeUpdate();
  /// Drops the reward chest from 10 units above its resting height over 2 s.
  void fallChestReward();
  /// Stops its tweens.
  void _remove();
  /// The physics step on the board: a dynamic body without its collider, the warp follow, then
  /// the wheels while the locomotive runs. The fixed step runs it; nothing without `gameScene`.
  void physicsStep();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onFixedUpdate() override { physicsStep(); }

 private:
  void warpFollow();
  void wheelUpdate();
};
