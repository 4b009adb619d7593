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
class Rigidbody;
}  // namespace engine

class GameScene;
class MapData;
class Rail;

/// The front car (locomotive) of the board's train: a navigation agent on the rail surface that
/// drives the chosen route square by square, counts the squares down and, on the last one, pays out
/// the square's pickup or raises the board's flag for its event. It turns its wheels and rods while
/// it runs, shows the fitted part models, sways gently, offers three tap targets (itself, the
/// customise and the reward button) and keeps a one-second warp flag after being placed.
class Train1 : public engine::Component {
  ENGINE_COMPONENT(Train1)

 public:
  /// The path length reported when no usable path exists.
  static constexpr float REMAINING_DISTANCE_INIT = 100000000.0f;
  /// Seconds a move may wait for a usable path before the car is put on its target.
  static constexpr float NO_PATH_TIME_MAX = 3;

  engine::Ref<GameScene> gameScene;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Ref<engine::Rigidbody> rb;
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
  /// The four model sets of the leading wheels (wheel, rod) and of the driving wheels (three
  /// wheels, rod).
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> senrin;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> dourin;
  /// Plays when the car stops at the end of a move or lands from a warp.
  engine::Ref<engine::ParticleSystem> stopParticle;
  /// 1 the car, 2 the customise button, 4 the reward button.
  int32_t onButtonFlg = 0;
  int32_t train1ButtonDownFlg = 0;
  int32_t customButtonDownFlg = 0;
  int32_t rewardButtonDownFlg = 0;
  /// The press shared by the three targets: wall-clock ticks and stage position.
  int64_t downTime = 0;
  glm::vec2 downXY{0};
  glm::vec3 targetPosition{0};
  /// Path length to the target, measured in the last physics step.
  float remainingDistance = REMAINING_DISTANCE_INIT;
  /// Arrival tolerance: 5 for a mid-route target, 0.1 for the last square.
  float moveEndDistance = 0.1f;
  float speed = 15;
  float acceleration = 1000;
  /// A move is under way.
  bool moveFlg = false;
  /// Set for one second after a warp.
  bool warpFlg = false;
  float warpKeikaTime = 0;
  /// Seconds the current target has had no usable path.
  float noPathKeikaTime = 0;
  /// The rod animation.
  float connectingRod1SlideZ = 0;
  bool connectingRod1SlideZPlusFlg = false;
  float connectingRod2Angle = 0;
  /// The rail piece under the current target square.
  engine::Ref<Rail> nextRail;
  /// The sway loop and the stop effect's hiding.
  engine::SequenceHandle trainSequence;
  engine::SequenceHandle stopParticleSequence;

  /// With initFlg, starts the move along the board's route rootNo; else goes on to the next
  /// target. Free squares (masType above 8) are driven through.
  void setNextTarget(bool initFlg);
  /// Drives to a world position (local to the seabed root).
  void setTargetPosition(glm::vec3 position);
  /// Jumps to a point at once and turns to a heading (Top 0, Right 90, Bottom 180, Left 270 degrees).
  void setTargetPositionWarp(glm::vec3 position, StatusManager::TrainHoukou targetHoukou);
  void setNavMeshAgentEnable(bool enable);
  /// Whether the car's transform follows its agent (off while the board moves the cars by hand).
  void setNavMeshAgentUpdatePositionEnable(bool enable);
  /// The endless sway of the body (height 1 to 1.0416 in 0.1 s steps), or still.
  void setTrainYure(bool enable);
  /// Shows the part models the player chose.
  void trainUpdate();
  /// The length of the agent's path: REMAINING_DISTANCE_INIT while it is pending, invalid or has no
  /// corners, 0 with one corner, else the corner-to-corner sum (a partial path counts).
  float getPathRemainingDistance();
  /// What the square does when a move ends on it: pickups, event flags, the station's condition.
  void masDispatch(const MapData& cell);
  /// Stops the sway.
  void _remove();
  /// The stop puff under the car, hidden again 2 s later.
  void stopParticlePlay();

  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override { _remove(); }
  void onDestroy() override { _remove(); }
  void onFixedUpdate() override;

 private:
  void buttonsFaceCamera();
  void wheelUpdate();
  void arrivalUpdate(float dt);
  void arrive();
  void moveEnd(const MapData* cell);
  void itemDispatch(const MapData& cell, bool taken);
  /// The route cell under the cursor, or nullptr.
  const MapData* routeCell(int32_t index, int32_t& x, int32_t& y) const;
  int32_t routeLength() const;
};
