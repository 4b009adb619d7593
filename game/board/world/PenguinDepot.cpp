/*
 * Runs the two depot modes, with the resident patrol taking precedence over the staged run. A
 * resident alternates between a 5 to 10 s pause and a walk to the next point of its list. A staged
 * mechanic runs once to its place, then turns and, if asked, pushes the switch.
 */
#include "board/world/Penguin.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"

namespace {

bool agentOn(const Penguin& p) {
  const engine::NavMeshAgent* agent = p.navMeshAgent.get();
  return agent && agent->isActiveAndEnabled();
}

}  // namespace

void Penguin::setSyaryoukichiPenguinPoint(const std::vector<engine::Ref<engine::GameObject>>& points) {
  syaryoukichiPenguinPoints = points;
  syaryoukichiPenguinFlg = true;
}

void Penguin::setSyaryoukichiPenguinNextPoint() {
  if (syaryoukichiPenguinPoints.empty()) return;
  // Advanced before use, so with 3 points the first walk from index 0 goes to 1, then 2, then 0.
  ++syaryoukichiPenguinPointIndex;
  if (syaryoukichiPenguinPointIndex >= static_cast<int32_t>(syaryoukichiPenguinPoints.size()))
    syaryoukichiPenguinPointIndex = 0;
  if (engine::GameObject* point = syaryoukichiPenguinPoints[static_cast<std::size_t>(syaryoukichiPenguinPointIndex)].get())
    setTargetPosition(point->transform().position());
  setState(syaryoukichiPenguinWalkState);
}

void Penguin::setPartsKanseiPenguinAruku(glm::vec3 point, glm::vec3 lookForward, bool switchPush) {
  partsPenguinMoveCompleteLookForward = lookForward;
  setTargetPosition(point);
  setState(State::Hashiru);
  partsKanseiPenguinFlg = switchPush ? 2 : 1;
}

void Penguin::syaryoukichiPenguinUpdate() {
  const float dt = world().time().deltaTime;
  if (syaryoukichiPenguinFlg) {
    if (state == State::Idle) {
      stateTime += dt;
      // Only renews the idle state; the separate interval clock below decides when the resident
      // leaves.
      if (stateTime >= stateTimeMax) setState(State::Idle);
      nextPointIntervalTime += dt;
      if (nextPointIntervalTime >= nextPointIntervalTimeMax) setSyaryoukichiPenguinNextPoint();
    } else if (state == State::Aruku && agentOn(*this) && isMoveEnd(0.1f)) {
      setState(State::Idle);
      nextPointIntervalTime = 0;
      nextPointIntervalTimeMax = world().random().range(5.0f, 10.0f);
    }
    return;
  }
  // isMoveEnd stands last because calling it advances the state's time. Leaving Hashiru below
  // makes the arrival happen once, although the flag stays set.
  if (partsKanseiPenguinFlg <= 0 || state != State::Hashiru || !agentOn(*this) || !isMoveEnd(0.1f)) return;
  setState(State::Idle);
  if (glm::length(partsPenguinMoveCompleteLookForward) > 0) {
    // The turn is not kept in thisSequence; it dies with the penguin.
    auto turn = engine::tweens::rotateTo(transform(), engine::Transform::lookRotation(partsPenguinMoveCompleteLookForward), 0.5f);
    turn->setTarget(*this);
  }
  // Replaces the Idle just set, while the half-second turn is still running.
  if (partsKanseiPenguinFlg == 2) setState(State::Switchpush);
}
