/*
 * Builds the warp airship from simple meshes and plays its landing and departure. The builder
 * returns it inactive and secchi does not switch the root on, so that is left to the caller. Once
 * set down, it puffs, waits, climbs away and hides itself, ready to be used again.
 */
#include "board/world/WarpAirship.h"

#include "app/PopAnimation.h"
#include "board/layout/BoardModels.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace meshes = engine::meshes;
using engine::Color;
using engine::GameObject;

void WarpAirship::secchi() {
  if (engine::ParticleSystem* p = secchiParticle.get()) {
    // The effect's object is built inactive, so it is switched on before it plays.
    p->gameObject().setActive(true);
    p->play();
  }
  PopAnimation::kill(thisSequence);
  thisSequence = engine::tweens::sequence(world(), &gameObject());
  thisSequence->appendInterval(1);
  // x and z are taken at the moment of the call, so the airship must already stand in its place;
  // the climb is then straight up.
  glm::vec3 top = transform().localPosition();
  top.y = 300;
  thisSequence->append(engine::tweens::moveLocal(transform(), top, 60));
  // Runs 61 s after the call: 1 s of waiting and 60 s of climbing.
  thisSequence->appendCallback([this] { gameObject().setActive(false); });
}

// Also drops the closing callback, which uses this component.
void WarpAirship::_remove() { PopAnimation::kill(thisSequence); }

WarpAirship* buildWarpAirship(GameObject* parent) {
  GameObject* root = BoardModels::node(parent, "warpAirship");
  auto* a = root->addComponent<WarpAirship>();
  // The board sets the airship down 4.2 behind the locomotive, between the two cars: the envelope
  // rides high enough over the train for both cars to show beneath it, and the ropes come down to
  // the locomotive's roof (1 behind its centre) and the rear car's (7.4 behind).
  const Color hull = Color::rgb255(236, 96, 80), trim = Color::rgb255(250, 230, 200);
  GameObject* ship = BoardModels::node(root, "ship", {0, 13, 0});
  BoardModels::part(ship, "envelope", meshes::sphere(3, 16, 8), hull, {0, 0, 0}, {0, 0, 0}, {1, 0.85f, 2.2f});
  BoardModels::part(ship, "band", meshes::cylinder(2.62f, 0.5f, 16), trim, {0, 0, 0}, {90, 0, 0});
  for (float x : {-1.f, 1.f})
    BoardModels::part(ship, "fin", meshes::box({0.2f, 2.2f, 1.8f}), trim, {x * 0.9f, 0.6f, -6.2f}, {0, 0, x * 30});
  BoardModels::part(ship, "gondola", meshes::box({1.8f, 1, 3}), Color::rgb255(150, 96, 60), {0, -3.2f, 0});
  BoardModels::part(ship, "propeller", meshes::box({2.6f, 0.2f, 0.2f}), Color::rgb255(80, 80, 90), {0, -3.2f, -1.7f});
  // The ropes hang from the root, not from the ship node: centred at 6.9 and 8.6 long, they reach
  // from 2.6 up to 11.2, inside the envelope. With the airship 4.2 behind the locomotive, z 3.2
  // gives 1 behind it and z -3.2 gives 7.4.
  for (float x : {-0.8f, 0.8f})
    for (float z : {-3.2f, 3.2f})
      BoardModels::part(root, "rope", meshes::cylinder(0.05f, 8.6f, 4), Color::rgb255(90, 70, 50),
                        {x, 6.9f, z});
  GameObject* cloud = BoardModels::node(root, "secchiParticle", {0, 0.5f, 0});
  auto* particles = cloud->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles->settings();
  s.duration = 1;
  s.looping = false;
  s.playOnEnable = false;
  // No steady stream: one burst of 40 at time 0 makes the whole puff.
  s.rate = 0;
  s.bursts = {{0, 40}};
  s.lifetimeMin = 0.8f;
  s.lifetimeMax = 1.4f;
  s.speedMin = 2;
  s.speedMax = 4;
  s.sizeMin = 0.8f;
  s.sizeMax = 1.4f;
  s.coneAngle = 85;
  s.colorOverLife = engine::ColorGradient::fadeOut(Color(1, 1, 1, 0.9f));
  cloud->setActive(false);
  a->secchiParticle = engine::Ref<engine::ParticleSystem>(particles);
  root->setActive(false);
  return a;
}
