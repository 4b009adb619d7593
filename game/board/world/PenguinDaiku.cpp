/*
 * Takes a carpenter through a construction job in two ways: one run on the navigation agent, then
 * direct jumps with the agent off. setKoujiPoints has to come first, as kensetsuStart aims at the
 * second point it stored; onUpdate then follows the move until the path is used up or the time
 * limit passes, and clears moveFlg. After that, warpNextKoujiPoint places it on the next point at
 * each call. The same per-frame step turns the carpenter to its lookAt target, then turns the
 * attached cart and lumber with it.
 */
#include "board/world/PenguinDaiku.h"

#include <algorithm>
#include <cmath>

#include "board/world/Riyacar.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"

void PenguinDaiku::onCreate() {
  if (!navMeshAgent)
    navMeshAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
  if (!animator) animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
  if (engine::Animator* a = animator.get()) a->setSpeed(2);
  // Set before speedHosei, which multiplies whatever it finds: at scale x 0.3 the factor is 1.5,
  // giving 7.5 and 15; at 0.1 it is held at 1.
  runSpeed = 5;
  runAcceleration = 10;
  speedHosei();
}

void PenguinDaiku::speedHosei() {
  const float f = std::max(transform().localScale().x / 0.2f, 1.0f);
  runSpeed *= f;
  runAcceleration *= f;
}

float PenguinDaiku::getPathRemainingDistance() const {
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  // A path not yet worked out must read as far away; a 0 here would make onUpdate end the move at
  // once.
  if (!agent || agent->pathPending() || agent->pathStatus() == engine::NavPathStatus::Invalid)
    return REMAINING_DISTANCE_INIT;
  const std::vector<glm::vec3>& corners = agent->pathCorners();
  if (corners.empty()) return REMAINING_DISTANCE_INIT;
  float d = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    d += glm::distance(corners[i - 1], corners[i]);
  return d;
}

void PenguinDaiku::setAgentEnabled(bool on) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(on);
}

void PenguinDaiku::putAt(glm::vec3 position) {
  setAgentEnabled(false);
  transform().setPosition(position);
}

void PenguinDaiku::setKoujiPoints(const std::vector<engine::Ref<engine::GameObject>>& points) {
  setAgentEnabled(false);
  koujiPoints = points;
  koujiPointNo = 0;
  if (const engine::GameObject* p0 = koujiPoints.empty() ? nullptr : koujiPoints[0].get())
    transform().setPosition(p0->transform().position());
  koujiPointNo = 1;
  lookAt = koujiPoints.size() > 1 ? koujiPoints[1] : engine::Ref<engine::GameObject>();
}

void PenguinDaiku::kensetsuStart(State state) {
  // Switched on first because setKoujiPoints left the agent off, and onUpdate ignores a move while
  // it is off. Without a point 1 the target is the carpenter's own position.
  setAgentEnabled(true);
  setState(state);
  const engine::GameObject* p1 = koujiPoints.size() > 1 ? koujiPoints[1].get() : nullptr;
  const glm::vec3 at = p1 ? p1->transform().position() : transform().position();
  setTargetPosition(at.x, at.y, at.z);
}

void PenguinDaiku::setTargetPosition(float x, float y, float z) {
  targetPosition = {x, y, z};
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setDestination(targetPosition);
  moveFlg = true;
  moveTime = 0;
  if (engine::ParticleSystem* dash = dashParticle.get()) {
    dash->gameObject().setActive(true);
    dash->play();
  }
}

void PenguinDaiku::warpNextKoujiPoint() {
  setAgentEnabled(false);
  const auto count = static_cast<int32_t>(koujiPoints.size());
  if (count == 0) return;
  koujiPointNo += 1;
  // With 4 points the index runs 1, 2, 3; then 4 is past the end and falls back to 2, so 2 and 3
  // alternate. A single point gives 0.
  if (koujiPointNo > count - 1) koujiPointNo = std::max(count - 2, 0);
  if (const engine::GameObject* p = koujiPoints[static_cast<std::size_t>(koujiPointNo)].get())
    transform().setPosition(p->transform().position());
  setState(State::Tontenkanten);
}

void PenguinDaiku::setState(State state) {
  engine::Animator* a = animator.get();
  // Cleared first so that at most one of the four is on; Idle leaves them all off.
  if (a)
    for (const char* name : {"Aruku", "Hashiru", "Tontenkanten", "Hakobu"})
      a->setBool(name, false);
  engine::NavMeshAgent* agent = navMeshAgent.get();
  const auto drive = [agent](float speed, float acceleration) {
    if (!agent) return;
    agent->setSpeed(speed);
    agent->setAcceleration(acceleration);
  };
  switch (state) {
    case State::Idle:
      drive(0, 100);
      break;
    case State::Tontenkanten:
      if (a) a->setBool("Tontenkanten", true);
      drive(0, 100);
      break;
    case State::Aruku:
    case State::Hashiru:
    default:
      if (a) a->setBool(state == State::Aruku ? "Aruku" : state == State::Hashiru ? "Hashiru" : "Hakobu", true);
      drive(runSpeed, runAcceleration);
      break;
  }
}

void PenguinDaiku::setRiyacar(Riyacar* cart) {
  riyacar = engine::Ref<Riyacar>(cart);
}

void PenguinDaiku::removeRiyacar() {
  if (Riyacar* cart = riyacar.get()) world().destroy(&cart->gameObject());
  riyacar = {};
}

void PenguinDaiku::setMokuzai(engine::GameObject* lumber) {
  mokuzai = engine::Ref<engine::GameObject>(lumber);
}

void PenguinDaiku::removeMokuzai() {
  if (engine::GameObject* lumber = mokuzai.get()) world().destroy(lumber);
  mokuzai = {};
}

// Leaves animation and speed alone; they change at the next setState, for example through
// warpNextKoujiPoint.
void PenguinDaiku::moveEnd() {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->resetPath();
  moveFlg = false;
  if (engine::ParticleSystem* dash = dashParticle.get()) dash->gameObject().setActive(false);
}

void PenguinDaiku::onUpdate() {
  engine::Transform& t = transform();
  if (const engine::GameObject* target = lookAt.get()) {
    const glm::vec3 at = target->transform().position();
    // A target on the same spot gives no direction to look in, so the rotation is kept.
    if (glm::distance(at, t.position()) > 1e-5f) t.lookAt(at);
  }
  if (Riyacar* cart = riyacar.get()) cart->transform().setRotation(t.rotation());
  if (engine::GameObject* lumber = mokuzai.get()) {
    lumber->transform().setRotation(t.rotation());
    glm::vec3 e = lumber->transform().eulerAngles();
    // A quarter turn from the carpenter's heading: 30° becomes 120°.
    e.y += 90;
    lumber->transform().setEulerAngles(e);
  }
  const engine::NavMeshAgent* agent = navMeshAgent.get();
  if (!moveFlg || !agent || !agent->isActiveAndEnabled()) return;
  remainingDistance = getPathRemainingDistance();
  if (std::isinf(remainingDistance) || remainingDistance <= 0.1f) {
    moveEnd();
    return;
  }
  moveTime += world().time().deltaTime;
  if (moveTime >= MOVE_TIME_MAX) {
    engine::Log::error("大工ペンギンが作業場所へ行けません。作業場所に置きます: ", gameObject().name());
    // Placed before moveEnd clears moveFlg, so code that waits for the flag finds the carpenter
    // already on its target.
    putAt(targetPosition);
    moveEnd();
  }
}

void PenguinDaiku::remapRefs(const engine::CloneMap& map) {
  map.remap(navMeshAgent);
  map.remap(animator);
  map.remap(riyacar);
  map.remap(mokuzai);
  map.remap(dashParticle);
  for (auto& p : koujiPoints)
    map.remap(p);
  map.remap(lookAt);
}
