/*
 * Builds the objects that the scene keeps as templates, hanging them under the given node and
 * storing references to them in GameScene. The three rail pieces share one helper, which feeds the
 * same paths to the walkable strips and to both track looks so that what is seen and what can be
 * driven on agree. The two pickups are put together from simple meshes with a tap sphere, and the
 * remaining groups come from other BoardLayout builders.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "board/world/WorldHeart.h"
#include "board/world/WorldNeji.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kW = BoardModels::W;
// Width of the walkable strip along a track.
constexpr float kWalkWidth = 2.2f;

// A rail piece: the tap collider over its cells, the walkable strips, both looks and (on a
// straight) the plain-square marks.
GameObject* railTemplate(GameScene& scene, GameObject* templates, const std::string& name,
                         const std::vector<std::vector<glm::vec3>>& paths, glm::vec3 colliderCenter,
                         glm::vec3 colliderSize, bool straight) {
  GameObject* root = BoardModels::node(templates, name);
  auto* rail = root->addComponent<Rail>();
  rail->gameScene = engine::Ref<GameScene>(&scene);
  auto* collider = root->addComponent<engine::BoxCollider>();
  collider->setCenter(colliderCenter);
  collider->setSize(colliderSize);
  rail->boxCollider = engine::Ref<engine::BoxCollider>(collider);
  auto* walk = root->addComponent<engine::NavWalkable>();
  // The mask holds one bit per surface, so index 2 would be mask 4. The agents of both train cars
  // use this same surface index, and with another bit here they would find no track to run on.
  walk->setSurfaceMask(1u << GameScene::TRAIN_NAV_SURFACE);
  // A piece with several paths, such as the junction, adds one strip per path to the same
  // geometry.
  for (const auto& path : paths)
    walk->geometry().addStrip(path, kWalkWidth);
  rail->rails.emplace_back(
      BoardModels::part(root, "rail", BoardModels::track(name + "Opened", paths, true), Color()));
  rail->unlocks.emplace_back(
      BoardModels::part(root, "unlock", BoardModels::track(name + "Unlock", paths, false), Color()));
  // On the curve and the junction unlock_mas1 is left unset here, so code using it must allow for
  // that.
  if (straight) {
    GameObject* mas1 = BoardModels::node(root, "unlock_mas1");
    BoardModels::part(mas1, "squareMarks", BoardModels::squareMarks(), Color());
    rail->unlock_mas1 = engine::Ref<UnlockMas>(mas1->addComponent<UnlockMas>());
  }
  return root;
}

void buildRailTemplates(GameScene& scene, GameObject* templates) {
  scene.rail1Template = engine::Ref<GameObject>(railTemplate(
      scene, templates, "rail1Template", BoardModels::straightPath(), {0, 0, 0}, {kW, 0.6f, kW}, true));
  // The curve covers 2 x 2 cells with its origin at the centre of a corner cell. The collider is
  // shifted by half a cell to match, spanning x from -kW / 2 to 3 kW / 2 and z from -3 kW / 2 to
  // kW / 2.
  scene.rail2Template =
      engine::Ref<GameObject>(railTemplate(scene, templates, "rail2Template", BoardModels::curvePath(),
                                           {kW / 2, 0, -kW / 2}, {2 * kW, 0.6f, 2 * kW}, false));
  // Two cells wide and three deep: x is shifted as on the curve, while z stays centred on the
  // origin and reaches 1.5 kW either way.
  scene.rail3Template =
      engine::Ref<GameObject>(railTemplate(scene, templates, "rail3Template", BoardModels::junctionPath(),
                                           {kW / 2, 0, 0}, {2 * kW, 0.6f, 3 * kW}, false));
}

void buildPickupTemplates(GameScene& scene, GameObject* templates) {
  GameObject* heart = BoardModels::node(templates, "worldHeartTemplate");
  heart->addComponent<WorldHeart>();
  heart->addComponent<engine::SphereCollider>()->setRadius(2.2f);
  BoardModels::part(heart, "heart", BoardModels::heart(0.6f), Color::rgb255(238, 70, 110), {0, 0, 0.3f},
                    {-90, 0, 0}, glm::vec3(1.4f));
  BoardModels::part(heart, "shine", engine::meshes::sphere(0.3f, 8, 4), Color::rgb255(255, 200, 214),
                    {-0.5f, 0.4f, -0.35f});
  scene.worldHeartTemplate = engine::Ref<GameObject>(heart);

  GameObject* neji = BoardModels::node(templates, "worldNejiTemplate");
  neji->addComponent<WorldNeji>();
  // Far wider than the drawn head, whose radius is 0.9, so that a tap close by still hits.
  neji->addComponent<engine::SphereCollider>()->setRadius(2.2f);
  const Color steel = Color::rgb255(170, 180, 196);
  BoardModels::part(neji, "head", engine::meshes::cylinder(0.9f, 0.45f, 6), steel, {0, 0.9f, 0});
  // The head's top is at 0.9 + 0.225 = 1.125 and the slot reaches 1.21. Any lower and the head
  // would swallow it.
  BoardModels::part(neji, "slot", engine::meshes::box({1.4f, 0.12f, 0.25f}), Color::rgb255(70, 76, 90),
                    {0, 1.15f, 0});
  BoardModels::part(neji, "shaft", engine::meshes::cylinder(0.35f, 1.8f, 6), Color::rgb255(140, 150, 166),
                    {0, -0.2f, 0});
  scene.worldNejiTemplate = engine::Ref<GameObject>(neji);
}

}  // namespace

void BoardLayout::buildTemplates(GameScene& scene, GameObject* templates) {
  buildRailTemplates(scene, templates);
  buildMarkerTemplates(scene, templates);
  buildRouteTemplates(scene, templates);
  buildPickupTemplates(scene, templates);
  buildAnimalTemplates(scene, templates);
  buildDice(scene, templates);
  buildCrewTemplates(scene, templates);
  buildPickupTapTemplates(scene, templates);
}
