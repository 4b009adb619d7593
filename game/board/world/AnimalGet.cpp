/*
 * Starts the new-animal stage and supplies the sounds and sparkle its timeline calls for by name.
 * animalGetStart() resets the lid and the timeline, so the stage can be shown again.
 */
#include "board/world/AnimalGet.h"

#include "app/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

void AnimalGet::onCreate() {
  // The strings are the lookup keys for the timeline's signals; renaming one here alone would
  // break the link.
  registerMethod("futaOpen", [this] { futaOpen(); });
  registerMethod("kirakira", [this] { kirakira(); });
}

engine::TimelinePlayer* AnimalGet::player() const {
  return gameObject().getComponent<engine::TimelinePlayer>();
}

void AnimalGet::animalGetStart() {
  gameObject().setActive(true);
  if (engine::MeshRenderer* lid = futa.get()) {
    // The lid may have been hidden through its object or its renderer, so both are switched on.
    lid->gameObject().setActive(true);
    lid->setEnabled(true);
  }
  if (engine::TimelinePlayer* p = player()) {
    p->stop();
    p->play();
  }
}

void AnimalGet::futaOpen() {
  SoundManager::Instance()->playSE("サイコロ発射音_ポンッ");
}

void AnimalGet::kirakira() {
  SoundManager::Instance()->playSE("しゃらららん");
  if (engine::GameObject* g = gameObject().find("kirakiraParticle"))
    if (auto* particles = g->getComponent<engine::ParticleSystem>()) particles->play();
}

void AnimalGet::remapRefs(const engine::CloneMap& map) {
  map.remap(animalSwimPoint);
  map.remap(cameraPoint);
  map.remap(futa);
}
