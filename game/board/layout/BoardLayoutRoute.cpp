/*
 * Creates the template objects used along the route, namely the mark for a reachable square and
 * two particle bursts, and stores a reference to each on GameScene. They are placed under the
 * templates node given by the caller, and nothing here shows or plays them.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/MasMark.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// The reachable-square mark: a gold arrow over a ring, pointing down at the square.
void masMarkTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "masMarkTemplate");
  root->addComponent<MasMark>();
  // The sphere spans y -1.4 to 3.8 (1.2 minus and plus 2.6), so a hit on the ring, the arrow head
  // or most of the shaft counts as a hit on the mark.
  auto* hit = root->addComponent<engine::SphereCollider>();
  hit->setRadius(2.6f);
  hit->setCenter({0, 1.2f, 0});
  const Color gold = Color::rgb255(255, 200, 40);
  // Turned by 180 degrees about x, the cone points down; with four sides and the 45 degree turn it
  // lines up with the square shaft, which starts at 2.5, just inside the cone's top at 2.6.
  BoardModels::part(root, "arrow", meshes::cone(1.4f, 2.0f, 4), gold, {0, 1.6f, 0}, {180, 45, 0});
  BoardModels::part(root, "shaft", meshes::box({0.9f, 1.6f, 0.9f}), gold, {0, 3.3f, 0}, {0, 45, 0});
  BoardModels::part(root, "ring", meshes::cylinder(1.9f, 0.2f, 16), Color::rgb255(255, 120, 40),
                    {0, -1.2f, 0});
  scene.masMarkTemplate = engine::Ref<GameObject>(root);
}

// A one-shot burst: `count` particles thrown up in a cone, fading from `color`.
GameObject* burst(GameObject* templates, const std::string& name, Color color, int count, float speed) {
  GameObject* g = BoardModels::node(templates, name);
  auto* p = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = p->settings();
  // With no looping, no start on enable and a rate of 0, particles come from the single burst at
  // time 0, and only after an explicit play.
  s.looping = false;
  s.playOnEnable = false;
  s.rate = 0;
  s.bursts = {{0, count}};
  s.duration = 1.5f;
  s.lifetimeMin = 0.6f;
  s.lifetimeMax = 1.2f;
  // Speeds spread from half to full: a speed of 3 gives 1.5 to 3. The longest lifetime, 1.2, ends
  // before the duration of 1.5.
  s.speedMin = speed * 0.5f;
  s.speedMax = speed;
  s.sizeMin = 0.15f;
  s.sizeMax = 0.3f;
  s.sizeAtEnd = 0.3f;
  s.gravity = 2;
  s.coneAngle = 60;
  s.colorOverLife = engine::ColorGradient::fadeOut(color);
  return g;
}

}  // namespace

void BoardLayout::buildRouteTemplates(GameScene& scene, GameObject* templates) {
  masMarkTemplate(scene, templates);
  scene.railKaihouParticlePrefab =
      engine::Ref<GameObject>(burst(templates, "railKaihouParticle", Color::rgb255(180, 240, 255), 30, 3));
  scene.itemGetParticlePrefab =
      engine::Ref<GameObject>(burst(templates, "itemGetParticle", Color::rgb255(255, 230, 90), 40, 2.5f));
}
