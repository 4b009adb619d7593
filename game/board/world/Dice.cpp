/*
 * Launches a die, moves it through its roll and reads the face on top. With a face from 1 to 6 and
 * an animator, startDice makes the body kinematic and plans a roll, which the animation clip then
 * plays through rollPose; otherwise the simulation moves the die. Both paths share diceBound,
 * reached by a collision or by the clip's named event.
 */
#include "board/world/Dice.h"

#include <limits>
#include <string>

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr const char* kBoundSound = "サイコロが跳ね返る音_ボヨン";
// Rays for the landing point start this far above it.
constexpr float kGroundProbeHeight = 200;

}  // namespace

void Dice::onCreate() {
  rb = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
  animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
  // The name must match the event in DiceRoll's clips, placed at 2.0, 2.7 and 3.05 seconds.
  registerMethod("diceBound", [this] { diceBound(); });
}

void Dice::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  for (auto& marker : diceTransforms)
    map.remap(marker);
  map.remap(rb);
  map.remap(animator);
}

void Dice::startDice(engine::GameObject* startObject, int32_t setResult) {
  gameObject().setActive(true);
  const bool scripted = setResult >= 1 && setResult <= 6;
  if (engine::Animator* a = animator.get()) {
    // Every face bool is rewritten, so an earlier choice cannot linger: setResult 4 sets dice4 and
    // clears the other five.
    a->setEnabled(scripted);
    for (int face = 1; face <= 6; ++face)
      a->setBool("dice" + std::to_string(face), scripted && face == setResult);
  }
  engine::Rigidbody* body = rb.get();
  if (!body || !startObject) {
    engine::Log::error("サイコロを発射できません: ", gameObject().name());
    return;
  }
  // A scripted roll is posed by its animation; the simulation must not push it about.
  body->setKinematic(scripted && animator.get());
  // Undoes the damping diceBound left from an earlier roll, which would slow this throw.
  body->setDrag(0);
  body->setAngularDrag(0);
  const engine::Transform& from = startObject->transform();
  transform().setPosition(from.position());
  transform().setLocalScale(0.0f);
  engine::tweens::scale(transform(), DICE_SCALE, DICE_SCALE_TIME);
  body->resetCenterOfMass();
  body->setVelocity(glm::vec3(0));
  const glm::vec3 impulse = HASSHA_FORWARD * from.forward() + HASSHA_RIGHT * from.right();
  body->applyImpulse(impulse);
  glm::vec3 torque;
  torque.x = static_cast<float>(MyUtil::xGetRandom(-TORQUE_MAX, TORQUE_MAX));
  torque.y = static_cast<float>(MyUtil::xGetRandom(-TORQUE_MAX, TORQUE_MAX));
  torque.z = static_cast<float>(MyUtil::xGetRandom(-TORQUE_MAX, TORQUE_MAX));
  body->applyTorqueImpulse(torque);
  // The scripted roll reuses this throw's impulse and torque. Dividing by mass gives the launch
  // velocity: with a mass of 5, the forward impulse of 25 becomes 5 units per second.
  if (body->isKinematic()) planRoll(from.position(), impulse / body->mass(), torque);
}

void Dice::planRoll(const glm::vec3& start, const glm::vec3& velocity, const glm::vec3& torque) {
  roll_.start = start;
  roll_.velocity = velocity;
  // A zero torque has no direction to normalise, so the x axis stands in.
  roll_.spinAxis = glm::dot(torque, torque) > 0 ? glm::normalize(torque) : glm::vec3(1, 0, 0);
  const glm::vec3 flat(velocity.x, 0, velocity.z);
  // The ground is sampled once, at the landing point, and serves the bounces and slide too. A
  // level speed of 5 puts that point 10 units from the start.
  roll_.floorY = groundBelow(start + flat * DiceRoll::FLIGHT_TIME);
}

float Dice::groundBelow(const glm::vec3& point) const {
  auto& physics = world().module<engine::PhysicsWorld>();
  const engine::Ray down(point + glm::vec3(0, kGroundProbeHeight, 0), {0, -1, 0});
  // The ray reaches from 200 above the point to 200 below it. Hits on rigid bodies are skipped, so
  // another die does not count as ground.
  for (const engine::RaycastHit& hit : physics.raycastAll(down, 2 * kGroundProbeHeight))
    if (!hit.rigidbody) return hit.point.y;
  return SEABED_Y;
}

void Dice::rollPose(int face, float time) {
  // Read on every call because the die is still growing when it lands at 2 seconds; at full scale
  // 3 the half size is 1.5.
  const float halfSize = 0.5f * transform().lossyScale().x;
  transform().setPosition(roll_.position(face, time, halfSize));
  transform().setRotation(roll_.rotation(face, time));
}

int32_t Dice::getResult() const {
  int32_t best = 0;
  float bestY = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < diceTransforms.size() && i < 6; ++i) {
    const engine::GameObject* marker = diceTransforms[i].get();
    // A missing marker is skipped without renumbering the faces after it.
    if (!marker) continue;
    const float y = marker->transform().position().y;
    if (best == 0 || y > bestY) {
      best = static_cast<int32_t>(i) + 1;
      bestY = y;
    }
  }
  if (best == 0) {
    engine::Log::error("サイコロの目を読めません（面の印がない）: ", gameObject().name());
    return 1;
  }
  return best;
}

bool Dice::isSleeping() const {
  const engine::Rigidbody* body = rb.get();
  return body && body->isSleeping();
}

void Dice::onCollisionEnter(const engine::Collision&) {
  diceBound();
}

void Dice::diceBound() {
  const GameScene* scene = gameScene.get();
  // Contacts outside diceEvent 4 neither sound nor damp. Later contacts within it repeat the sound
  // and set the same drags again.
  if (!scene || scene->diceEvent != 4) return;
  SoundManager::Instance()->playSE(kBoundSound);
  if (engine::Rigidbody* body = rb.get()) {
    body->setDrag(BOUND_DRAG);
    body->setAngularDrag(BOUND_ANGULAR_DRAG);
  }
}
