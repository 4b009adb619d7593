#pragma once

#include <cstdint>
#include <vector>

#include "board/world/DiceRoll.h"
#include "engine/anim/NamedMethods.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class GameScene;

/// A die fired from the cannon: a rigid body that grows to its full size in flight and is read by
/// the face marker that lies highest. Given a face, its animator plays the scripted roll that ends
/// on that face (the body then follows the animation); otherwise it tumbles freely. Its first
/// contact while the dice roll damps it.
class Dice : public engine::Component, public engine::CollisionListener, public engine::NamedMethods {
  ENGINE_COMPONENT(Dice)

 public:
  /// Full size (uniform scale) and the seconds it takes to grow to it from 0.
  static constexpr float DICE_SCALE = 3;
  static constexpr float DICE_SCALE_TIME = 3;
  /// Launch impulse along the muzzle's forward and right axes (N·s), and the bound of each
  /// component of the random torque impulse.
  static constexpr float HASSHA_FORWARD = 25;
  static constexpr float HASSHA_RIGHT = 5;
  static constexpr int32_t TORQUE_MAX = 90;
  /// Drag and angular drag (per second) from the first contact on.
  static constexpr float BOUND_DRAG = 0.5f;
  static constexpr float BOUND_ANGULAR_DRAG = 0.2f;
  /// Height of the seabed, where a die lands when nothing else lies below its landing point.
  static constexpr float SEABED_Y = -0.3f;

  /// The board scene; its `diceEvent` is read.
  engine::Ref<GameScene> gameScene;
  /// One marker per face: entry 0 sits on face 1, entry 5 on face 6.
  std::vector<engine::Ref<engine::GameObject>> diceTransforms;
  /// Taken from the object when it is created; the animator may be absent.
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Animator> animator;

  /// Launches the die from `startObject` (the cannon's muzzle): `setResult` 1 to 6 plays the
  /// scripted roll that shows that face, any other value rolls freely.
  void startDice(engine::GameObject* startObject, int32_t setResult);
  /// The face that shows, 1 to 6: the highest marker, a tie going to the lower face.
  virtual int32_t getResult() const;
  /// Whether the rigid body sleeps (the board uses its own rest test instead).
  bool isSleeping() const;
  /// Poses the die `time` seconds into the scripted roll that ends on `face` (animation clips).
  void rollPose(int face, float time);

  void onCollisionEnter(const engine::Collision& collision) override;
  void remapRefs(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  /// The contact response: while the dice roll, the bounce sound and the damping drags.
  void diceBound();
  /// Plans the scripted roll from the launch point, velocity and torque.
  void planRoll(const glm::vec3& start, const glm::vec3& impulse, const glm::vec3& torque);
  /// The height of the ground below a point (the board's floor when nothing is hit).
  float groundBelow(const glm::vec3& point) const;

  DiceRoll roll_;
};
