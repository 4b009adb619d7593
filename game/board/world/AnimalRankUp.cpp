/*
 * Starts the friendship stage and answers its timeline's two signals with sound and particles.
 * animalRankUpStart() puts the props back before playing, so a repeat does not begin from where
 * the last run left them.
 */
#include "board/world/AnimalRankUp.h"

#include "app/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/render/ParticleSystem.h"

void AnimalRankUp::onCreate() {
  registerMethod("heartNageru", [this] { heartNageru(); });
  registerMethod("heartHajikeru", [this] { heartHajikeru(); });
}

engine::TimelinePlayer* AnimalRankUp::player() const {
  return gameObject().getComponent<engine::TimelinePlayer>();
}

void AnimalRankUp::animalRankUpStart() {
  gameObject().setActive(true);
  if (engine::GameObject* p = penguin.get()) p->transform().setLocalPosition({0, 10.5f, 0});
  if (engine::GameObject* h = heart.get()) h->transform().setLocalPosition({-0.9f, 1.35f, -0.63f});
  if (engine::TimelinePlayer* p = player()) {
    // Stopping first makes a timeline that is still running start over.
    p->stop();
    p->play();
  }
}

void AnimalRankUp::heartNageru() {
  SoundManager::Instance()->playSE("ペンギンゲット_発見");
}

void AnimalRankUp::heartHajikeru() {
  SoundManager::Instance()->playSE("きらん");
  if (engine::GameObject* g = gameObject().find("heartParticle"))
    if (auto* particles = g->getComponent<engine::ParticleSystem>()) particles->play();
}

// Points a clone's references at its own copies instead of the original's objects; a new reference
// to a child object needs a line here too.
void AnimalRankUp::remapRefs(const engine::CloneMap& map) {
  map.remap(animalPoint);
  map.remap(cameraPoint);
  map.remap(penguin);
  map.remap(heart);
}
