#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/HeartNejiTap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

// The tap effects of the world hearts and screws: a burst in the pickup's colour and a floating
// "+" label, its plate pink or steel for the usual amount and gold while the skill adds half again.

namespace {

GameObject* burst(GameObject* templates, const std::string& name, Color color) {
  GameObject* g = BoardModels::node(templates, name);
  g->setActive(false);
  auto* p = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = p->settings();
  s.looping = false;
  s.playOnEnable = false;
  s.rate = 0;
  s.bursts = {{0, 24}};
  s.duration = 1.5f;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 1.0f;
  s.speedMin = 3;
  s.speedMax = 7;
  s.sizeMin = 0.4f;
  s.sizeMax = 0.8f;
  s.sizeAtEnd = 0.2f;
  s.coneAngle = 70;
  s.colorOverLife = engine::ColorGradient::fadeOut(color);
  return g;
}

std::shared_ptr<engine::Material> material(const std::string& name, Color c) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->color = c;
  return m;
}

// The label: a plate with a "+" and the pickup's shape, lying in the x/z plane so that its turn
// towards the camera shows it from above.
GameObject* label(GameObject* templates, const std::string& name, Color plate, Color gold, bool heart) {
  GameObject* root = BoardModels::node(templates, name);
  root->setActive(false);
  auto* tap = root->addComponent<HeartNejiTap>();
  tap->material10 = material(name + "10", plate);
  tap->material15 = material(name + "15", gold);
  GameObject* board = BoardModels::part(root, "plate", meshes::box({4.2f, 0.2f, 2.2f}), plate);
  tap->renderers.emplace_back(board->getComponent<engine::MeshRenderer>());
  const Color white = Color::rgb255(255, 255, 255);
  BoardModels::part(root, "plusH", meshes::box({1.0f, 0.3f, 0.3f}), white, {-1.1f, 0.15f, 0});
  BoardModels::part(root, "plusV", meshes::box({0.3f, 0.3f, 1.0f}), white, {-1.1f, 0.15f, 0});
  if (heart)
    BoardModels::part(root, "heart", BoardModels::heart(0.3f), white, {0.9f, 0.15f, 0}, {90, 0, 0}, glm::vec3(0.7f));
  else
    BoardModels::part(root, "neji", meshes::cylinder(0.7f, 0.3f, 6), white, {0.9f, 0.15f, 0});
  return root;
}

}  // namespace

void BoardLayout::buildPickupTapTemplates(GameScene& scene, GameObject* templates) {
  const Color gold = Color::rgb255(250, 196, 40);
  scene.worldHeartTapParticleTemplate =
      engine::Ref<GameObject>(burst(templates, "worldHeartTapParticleTemplate", Color::rgb255(255, 120, 160)));
  scene.worldNejiTapParticleTemplate =
      engine::Ref<GameObject>(burst(templates, "worldNejiTapParticleTemplate", Color::rgb255(200, 210, 230)));
  scene.heartTapTemplate =
      engine::Ref<GameObject>(label(templates, "heartTapTemplate", Color::rgb255(238, 70, 110), gold, true));
  scene.nejiTapTemplate =
      engine::Ref<GameObject>(label(templates, "nejiTapTemplate", Color::rgb255(120, 136, 160), gold, false));
}
