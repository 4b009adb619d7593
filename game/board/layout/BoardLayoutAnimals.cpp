#include "board/layout/BoardLayout.h"

#include <cmath>

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Animal.h"
#include "board/world/AnimalSpecies.h"
#include "board/world/GoldKujira.h"
#include "data/Pro.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// Animal 1 to 20: body colour, fin colour, body length (world units).
struct AnimalLook {
  Color body, fin;
  float length;
};

// The species class of each animal number.
using AddSpecies = Animal* (*)(GameObject*);
template <class T>
Animal* addSpecies(GameObject* g) {
  return g->addComponent<T>();
}
const AddSpecies kSpecies[21] = {
    nullptr,
    &addSpecies<Kumanomi>,
    &addSpecies<Umigame>,
    &addSpecies<SeeDragon>,
    &addSpecies<Manbo>,
    &addSpecies<JinbeeZame>,
    &addSpecies<Shirakansu>,
    &addSpecies<Kurione>,
    &addSpecies<KitaYuureiKurage>,
    &addSpecies<ChouchinAnkou>,
    &addSpecies<DaiouIka>,
    &addSpecies<Beruga>,
    &addSpecies<Manta>,
    &addSpecies<TogeChouchouUo>,
    &addSpecies<HohojiroZame>,
    &addSpecies<HokkyokuGuma>,
    &addSpecies<Jugon>,
    &addSpecies<MakkouKujira>,
    &addSpecies<RyuuguunoTsukai>,
    &addSpecies<Shachi>,
    &addSpecies<ShironagasuKujira>,
};

const AnimalLook kGoldKujira{Color::rgb255(255, 200, 40), Color::rgb255(255, 236, 140), 34.0f};
const AnimalLook kAnimals[21] = {
    {},
    {Color::rgb255(255, 128, 32), Color::rgb255(250, 250, 250), 2.0f},   // clownfish
    {Color::rgb255(80, 150, 90), Color::rgb255(150, 120, 70), 5.0f},     // green turtle
    {Color::rgb255(250, 200, 80), Color::rgb255(230, 150, 50), 3.0f},    // seahorse
    {Color::rgb255(170, 180, 200), Color::rgb255(130, 140, 170), 6.0f},  // ocean sunfish
    {Color::rgb255(70, 90, 130), Color::rgb255(230, 230, 240), 22.0f},   // whale shark
    {Color::rgb255(240, 236, 210), Color::rgb255(60, 60, 60), 2.0f},     // garden eel
    {Color::rgb255(230, 240, 255), Color::rgb255(255, 120, 100), 1.6f},  // sea angel
    {Color::rgb255(200, 220, 255), Color::rgb255(180, 150, 230), 3.0f},  // moon jelly
    {Color::rgb255(236, 110, 80), Color::rgb255(250, 170, 140), 2.6f},   // flapjack octopus
    {Color::rgb255(190, 70, 60), Color::rgb255(240, 140, 120), 22.0f},   // giant squid
    {Color::rgb255(240, 246, 250), Color::rgb255(200, 214, 226), 6.0f},  // beluga
    {Color::rgb255(40, 46, 70), Color::rgb255(230, 230, 236), 10.0f},    // manta
    {Color::rgb255(226, 206, 120), Color::rgb255(140, 110, 60), 3.0f},   // porcupinefish
    {Color::rgb255(150, 90, 220), Color::rgb255(255, 200, 60), 2.0f},    // sea slug
    {Color::rgb255(140, 100, 70), Color::rgb255(230, 210, 180), 5.0f},   // sea otter
    {Color::rgb255(200, 204, 210), Color::rgb255(110, 116, 126), 5.0f},  // spotted seal
    {Color::rgb255(150, 160, 176), Color::rgb255(240, 236, 220), 8.0f},  // narwhal
    {Color::rgb255(220, 230, 240), Color::rgb255(230, 60, 70), 12.0f},   // oarfish
    {Color::rgb255(20, 24, 34), Color::rgb255(250, 250, 250), 12.0f},    // orca
    {Color::rgb255(60, 76, 100), Color::rgb255(200, 210, 220), 30.0f},   // humpback whale
};

// A swimmer looking along +z: a long body, a tail fin behind and two side fins.
void model(GameObject* root, const AnimalLook& look) {
  const float l = look.length;
  BoardModels::part(root, "body", meshes::sphere(0.5f, 10, 5), look.body, {0, 0, 0}, {0, 0, 0},
                    {l * 0.36f, l * 0.3f, l});
  BoardModels::part(root, "tail", meshes::cone(l * 0.2f, l * 0.3f, 4), look.fin, {0, 0, -l * 0.55f},
                    {-90, 0, 0}, {1, 1, 0.35f});
  for (float side : {-1.0f, 1.0f})
    BoardModels::part(root, "fin", meshes::box({l * 0.3f, l * 0.03f, l * 0.15f}), look.fin,
                      {side * l * 0.22f, -l * 0.05f, l * 0.08f});
  BoardModels::part(root, "eye", meshes::sphere(std::max(0.15f, l * 0.04f), 6, 3), Color::rgb255(20, 20, 30),
                    {l * 0.12f, l * 0.06f, l * 0.38f});
}

// The animal's loop: four legs round its home station, higher and wider for the big swimmers.
void swimLoop(GameObject* points, Animal& animal, int n, const AnimalLook& look) {
  const PlaceXY home = Pro::getStationPlaceXY(n);
  const glm::vec3 centre{BoardModels::W * static_cast<float>(home.x - 150) + 20, 6 + look.length * 0.4f,
                         BoardModels::W * static_cast<float>(100 - home.y) + 16};
  const float radius = 18 + look.length;
  GameObject* group = BoardModels::node(points, "animal" + std::to_string(n));
  for (int k = 0; k < 4; ++k) {
    const float a = 1.5707963f * static_cast<float>(k);
    const glm::vec3 end = centre + glm::vec3(radius * std::cos(a), 0, radius * std::sin(a) * 0.7f);
    const glm::vec3 mid =
        centre + glm::vec3(radius * 1.3f * std::cos(a - 0.785f), 2, radius * std::sin(a - 0.785f));
    animal.endPoints.emplace_back(BoardModels::node(group, "endPoint" + std::to_string(k), end));
    animal.chukanPoints.emplace_back(BoardModels::node(group, "chukanPoint" + std::to_string(k), mid));
  }
}

// The box a tap on the animal hits.
void tapBox(GameObject* root, const AnimalLook& look) {
  const float l = look.length;
  root->addComponent<engine::BoxCollider>()->setSize(
      {std::max(2.0f, l * 0.5f), std::max(2.0f, l * 0.35f), l * 1.2f});
}

// The golden whale, hidden until the money skill sends it once round the middle of the board.
void buildGoldKujira(GameScene& scene, GameObject* points) {
  GameObject* root = BoardModels::node(scene.dorvalin.get(), "goldKujira");
  auto* whale = root->addComponent<GoldKujira>();
  model(root, kGoldKujira);
  GameObject* group = BoardModels::node(points, "goldKujira");
  const glm::vec3 centre{0, 30, 0};
  for (int k = 0; k < 4; ++k) {
    const float a = 1.5707963f * static_cast<float>(k);
    const glm::vec3 end = centre + glm::vec3(300 * std::cos(a), 0, 220 * std::sin(a));
    const glm::vec3 mid = centre + glm::vec3(420 * std::cos(a - 0.785f), 6, 310 * std::sin(a - 0.785f));
    whale->endPoints.emplace_back(BoardModels::node(group, "endPoint" + std::to_string(k), end));
    whale->chukanPoints.emplace_back(BoardModels::node(group, "chukanPoint" + std::to_string(k), mid));
  }
  root->transform().setPosition(whale->endPoints[0]->transform().position());
  root->setActive(false);
  scene.goldKujira = engine::Ref<GoldKujira>(whale);
}

}  // namespace

void BoardLayout::buildAnimalTemplates(GameScene& scene, GameObject* templates) {
  GameObject* points = BoardModels::node(scene.dorvalin.get(), "animalSwimPoints");
  scene.animalTemplates.assign(1, {});
  for (int n = 1; n <= Pro::ANIMAL_DATA_LENGTH; ++n) {
    GameObject* root = BoardModels::node(templates, "animal" + std::to_string(n) + "Template");
    Animal* animal = kSpecies[n](root);
    model(root, kAnimals[n]);
    tapBox(root, kAnimals[n]);
    swimLoop(points, *animal, n, kAnimals[n]);
    scene.animalTemplates.emplace_back(root);
  }
  buildGoldKujira(scene, points);
}
