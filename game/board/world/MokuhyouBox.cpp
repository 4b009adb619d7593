/*
 * Keeps the box's state, the lid animator's bool and the two particle objects in step. Enabling
 * returns them to the closed look, and presentOpen moves them to the open one.
 */
#include "board/world/MokuhyouBox.h"

#include "board/world/MokuhyouBoxFuta.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"

void MokuhyouBox::setState(State next) {
  // The state is recorded even when the lid or its animator is absent; only the animation is
  // skipped.
  state = next;
  MokuhyouBoxFuta* lid = mokuhyouBoxFuta.get();
  engine::Animator* animator = lid ? lid->animator.get() : nullptr;
  if (!animator) return;
  animator->setBool("PresentOpen", false);
  if (next == State::PresentOpen) animator->setBool("PresentOpen", true);
}

void MokuhyouBox::presentOpen() {
  setState(State::PresentOpen);
  for (engine::ParticleSystem* p : {kirakiraParticle.get(), takaraOpenParticle.get()}) {
    if (!p) continue;
    // onEnable hid the particle object, so it is activated before it is played.
    p->gameObject().setActive(true);
    p->play();
  }
}

void MokuhyouBox::onEnable() {
  setState(State::Idle);
  for (engine::ParticleSystem* p : {kirakiraParticle.get(), takaraOpenParticle.get()})
    if (p) p->gameObject().setActive(false);
}

void MokuhyouBox::remapRefs(const engine::CloneMap& map) {
  map.remap(kirakiraParticle);
  map.remap(takaraOpenParticle);
  map.remap(mokuhyouBoxFuta);
}
