/*
 * Maps a two-value state to the animator's "Play" flag. Creation looks up an animator if none is
 * set and starts idle; without one, setState does nothing.
 */
#include "board/world/SiteCar.h"

#include "board/world/PenguinDaiku.h"
#include "engine/anim/Animator.h"

void SiteCar::onCreate() {
  if (!animator) animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
  if (engine::Animator* a = animator.get()) a->setSpeed(1);
  setState(State::Idle);
}

void SiteCar::setState(State state) {
  engine::Animator* a = animator.get();
  if (!a) return;
  a->setBool("Play", false);
  if (state != State::Idle) a->setBool("Play", true);
}

void SiteCar::remapRefs(const engine::CloneMap& map) {
  map.remap(animator);
  map.remap(penguinDaiku);
}
