/*
 * Adds up frame time without calling the base update; at 10 s it draws a new state and restarts.
 */
#include "board/world/PenguinChousa.h"

#include "app/MyUtil.h"
#include "engine/core/World.h"

void PenguinChousa::onCreate() {
  Penguin::onCreate();
  setNavMeshAgentEnable(false);
}

void PenguinChousa::onUpdate() {
  animationTime += world().time().deltaTime;
  if (animationTime < 10) return;
  setState(MyUtil::xGetRandom(0, 1) == 1 ? State::Chousa : State::Idle);
  animationTime = 0;
}
