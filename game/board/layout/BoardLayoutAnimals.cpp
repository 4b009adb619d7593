#include "board/layout/BoardLayout.h"

#include <cmath>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/Animal.h"
#include "board/world/AnimalGet.h"
#include "board/world/AnimalRankUp.h"
#include "board/world/AnimalSpecies.h"
#include "board/world/GoldKujira.h"
#include "data/Pro.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// Animal 1 to 20: body colour, fin colour, body length (world units) and how far the model lies
// ahead of the animal's point, in body lengths (the rank-up stage moves the two largest swimmers
// far to the side; their point trails behind their tail so that the move brings them to the middle).
struct AnimalLook {
  Color body, fin;
  float length;
  float ahead = 0;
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
    {Color::rgb255(190, 70, 60), Color::rgb255(240, 140, 120), 22.0f, 0.8f},  // giant squid
    {Color::rgb255(240, 246, 250), Color::rgb255(200, 214, 226), 6.0f},  // beluga
    {Color::rgb255(40, 46, 70), Color::rgb255(230, 230, 236), 10.0f},    // manta
    {Color::rgb255(226, 206, 120), Color::rgb255(140, 110, 60), 3.0f},   // porcupinefish
    {Color::rgb255(150, 90, 220), Color::rgb255(255, 200, 60), 2.0f},    // sea slug
    {Color::rgb255(140, 100, 70), Color::rgb255(230, 210, 180), 5.0f},   // sea otter
    {Color::rgb255(200, 204, 210), Color::rgb255(110, 116, 126), 5.0f},  // spotted seal
    {Color::rgb255(150, 160, 176), Color::rgb255(240, 236, 220), 8.0f},  // narwhal
    {Color::rgb255(220, 230, 240), Color::rgb255(230, 60, 70), 12.0f},   // oarfish
    {Color::rgb255(20, 24, 34), Color::rgb255(250, 250, 250), 12.0f},    // orca
    {Color::rgb255(60, 76, 100), Color::rgb255(200, 210, 220), 30.0f, 0.9f},  // humpback whale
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

// What sets each animal's model apart from the plain swimmer: bands, shells, wings, domes,
// tentacles, spikes, a tusk, a crest or long flippers, in the animal's colours.
void features(GameObject* root, int n, const AnimalLook& look) {
  const float l = look.length;
  const Color white = Color::rgb255(250, 250, 250);
  const auto add = [&](const char* name, std::shared_ptr<const engine::Mesh> mesh, Color c, glm::vec3 at,
                       glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
    BoardModels::part(root, name, std::move(mesh), c, at, euler, scale);
  };
  switch (n) {
    case 1:  // white bands
      for (float z : {0.18f, -0.15f})
        add("band", meshes::cylinder(l * 0.19f, l * 0.08f, 10), white, {0, 0, z * l}, {90, 0, 0},
            {1, 1, 0.85f});
      break;
    case 2:  // a shell and four flippers
      add("shell", meshes::sphere(0.5f, 10, 5), look.fin, {0, l * 0.1f, 0}, {},
          {l * 0.55f, l * 0.22f, l * 0.7f});
      for (float x : {-1.0f, 1.0f})
        for (float z : {0.25f, -0.25f})
          add("flipper", meshes::box({l * 0.3f, l * 0.04f, l * 0.12f}), look.body, {x * l * 0.35f, 0, z * l});
      break;
    case 3:  // upright, with a curled tail and a snout
      add("neck", meshes::capsule(l * 0.1f, l * 0.8f, 8), look.body, {0, l * 0.3f, l * 0.2f});
      add("snout", meshes::cylinder(l * 0.04f, l * 0.25f, 6), look.fin, {0, l * 0.65f, l * 0.38f},
          {90, 0, 0});
      break;
    case 4:  // tall fins above and below
      for (float y : {1.0f, -1.0f})
        add("sail", meshes::box({l * 0.04f, l * 0.45f, l * 0.2f}), look.fin, {0, y * l * 0.35f, -l * 0.3f});
      break;
    case 5:  // white spots
      for (int k = 0; k < 6; ++k)
        add("spot", meshes::sphere(l * 0.03f, 6, 3), white,
            {(k % 2 ? 1.0f : -1.0f) * l * 0.12f, l * 0.12f, l * (0.3f - 0.12f * static_cast<float>(k))});
      break;
    case 6:  // a long thin eel
      add("eel", meshes::capsule(l * 0.06f, l * 1.6f, 8), look.body, {0, l * 0.2f, 0}, {90, 0, 0});
      break;
    case 7:  // wings and a red heart
      for (float x : {-1.0f, 1.0f})
        add("wing", meshes::box({l * 0.45f, l * 0.03f, l * 0.25f}), look.fin,
            {x * l * 0.3f, l * 0.05f, l * 0.15f});
      add("core", meshes::sphere(l * 0.1f, 8, 4), Color::rgb255(240, 80, 80), {0, 0, l * 0.05f});
      break;
    case 8:  // a dome with trailing tentacles
      add("dome", meshes::sphere(0.5f, 12, 6), look.body, {0, l * 0.2f, 0}, {},
          {l * 0.9f, l * 0.4f, l * 0.9f});
      for (int k = 0; k < 4; ++k)
        add("tentacle", meshes::cylinder(l * 0.02f, l * 0.6f, 4), look.fin,
            {l * 0.2f * std::cos(1.57f * static_cast<float>(k)), -l * 0.3f,
             l * 0.2f * std::sin(1.57f * static_cast<float>(k))});
      break;
    case 9:  // ear fins and short legs
      for (float x : {-1.0f, 1.0f})
        add("ear", meshes::sphere(l * 0.12f, 6, 3), look.fin, {x * l * 0.2f, l * 0.2f, 0});
      for (int k = 0; k < 8; ++k) {
        const float a = 0.785f * static_cast<float>(k);
        add("leg", meshes::cone(l * 0.05f, l * 0.25f, 4), look.body,
            {l * 0.25f * std::cos(a), -l * 0.15f, l * 0.25f * std::sin(a)}, {180, 0, 0});
      }
      break;
    case 10:  // tentacles behind a long mantle
      for (int k = 0; k < 6; ++k)
        add("tentacle", meshes::cylinder(l * 0.015f, l * 0.7f, 4), look.fin,
            {l * 0.06f * static_cast<float>(k - 2.5f), 0, -l * 0.85f}, {90, 0, 0});
      break;
    case 11:  // a round melon head
      add("melon", meshes::sphere(l * 0.2f, 10, 5), look.body, {0, l * 0.05f, l * 0.38f});
      break;
    case 12:  // wide flat wings
      add("wings", meshes::box({l * 1.6f, l * 0.05f, l * 0.6f}), look.body, {0, 0, 0});
      add("belly", meshes::box({l * 0.5f, l * 0.02f, l * 0.4f}), look.fin, {0, -l * 0.035f, 0});
      break;
    case 13:  // spikes all round
      for (int k = 0; k < 10; ++k) {
        const float a = 0.628f * static_cast<float>(k);
        add("spike", meshes::cone(l * 0.04f, l * 0.2f, 4), look.fin,
            {l * 0.22f * std::cos(a), l * 0.22f * std::sin(a), 0}, {0, 0, glm::degrees(a) - 90});
      }
      break;
    case 14:  // orange frills along the back
      for (int k = 0; k < 5; ++k)
        add("frill", meshes::sphere(l * 0.07f, 6, 3), look.fin,
            {0, l * 0.15f, l * (0.3f - 0.14f * static_cast<float>(k))});
      break;
    case 15:  // a head and a shell held on the belly
      add("head", meshes::sphere(l * 0.16f, 8, 4), look.fin, {0, l * 0.05f, l * 0.5f});
      add("clam", meshes::sphere(l * 0.08f, 6, 3), Color::rgb255(220, 200, 150), {0, l * 0.16f, l * 0.15f});
      break;
    case 16:  // dark spots and hind flippers
      for (int k = 0; k < 5; ++k)
        add("spot", meshes::sphere(l * 0.03f, 5, 3), look.fin,
            {l * 0.08f * static_cast<float>(k - 2), l * 0.13f, l * 0.05f * static_cast<float>(k)});
      add("flippers", meshes::box({l * 0.35f, l * 0.03f, l * 0.12f}), look.fin, {0, 0, -l * 0.5f});
      break;
    case 17:  // a long tusk
      add("tusk", meshes::cone(l * 0.03f, l * 0.7f, 6), Color::rgb255(240, 236, 220), {0, 0, l * 0.85f},
          {90, 0, 0});
      break;
    case 18:  // a red crest along the whole back
      add("crest", meshes::box({l * 0.02f, l * 0.12f, l * 0.9f}), look.fin, {0, l * 0.17f, 0});
      break;
    case 19:  // a tall dorsal fin and white patches
      add("dorsal", meshes::cone(l * 0.08f, l * 0.35f, 4), look.body, {0, l * 0.3f, -l * 0.05f});
      for (float x : {-1.0f, 1.0f})
        add("patch", meshes::sphere(l * 0.05f, 6, 3), white, {x * l * 0.13f, l * 0.07f, l * 0.3f});
      break;
    case 20:  // long pectoral flippers
      for (float x : {-1.0f, 1.0f})
        add("pectoral", meshes::box({l * 0.5f, l * 0.02f, l * 0.1f}), look.fin,
            {x * l * 0.38f, -l * 0.05f, l * 0.1f}, {0, x * -20, x * -15});
      break;
    default:
      break;
  }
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
  auto* box = root->addComponent<engine::BoxCollider>();
  box->setSize({std::max(2.0f, l * 0.5f), std::max(2.0f, l * 0.35f), l * 1.2f});
  box->setCenter({0, 0, look.ahead * l});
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

// The stages stand high above the board, where nothing of it comes between them and the camera.
constexpr glm::vec3 kAnimalGetStage{0, 2000, 0};
constexpr glm::vec3 kAnimalRankUpStage{300, 2000, 0};

// One burst of sparkles when played, nothing on its own.
engine::ParticleSettings burstSettings(int count, Color color) {
  engine::ParticleSettings p;
  p.duration = 2;
  p.looping = false;
  p.playOnEnable = false;
  p.rate = 0;
  p.bursts = {{0, count}};
  p.lifetimeMin = 0.8f;
  p.lifetimeMax = 1.4f;
  p.coneAngle = 80;
  p.colorOverLife = engine::ColorGradient::fadeOut(color);
  return p;
}

GameObject* stageFloor(GameObject* g) {
  BoardModels::part(g, "floor", meshes::cylinder(14, 1, 24), Color::rgb255(222, 200, 150), {0, -0.5f, 0});
  for (int k = 0; k < 6; ++k) {
    const float a = 1.047f * static_cast<float>(k);
    BoardModels::part(g, "coral", meshes::cone(0.8f, 2.6f, 6), Color::rgb255(240, 110, 120),
                      {10 * std::cos(a), 1.3f, 10 * std::sin(a)});
  }
  return g;
}

// The container a new animal swims out of: the lid pops off and flies away, the animal rises out.
void buildAnimalGet(GameScene& scene, GameObject* parent) {
  GameObject* g = BoardModels::node(parent, "animalGet", kAnimalGetStage);
  auto* stage = g->addComponent<AnimalGet>();
  stage->gameScene = engine::Ref<GameScene>(&scene);
  stageFloor(g);
  BoardModels::part(g, "bin", meshes::cylinder(2.4f, 5, 16), Color::rgb255(150, 220, 230), {0, 2.5f, 0});
  BoardModels::part(g, "label", meshes::cylinder(2.45f, 1.4f, 16), Color::rgb255(250, 240, 200),
                    {0, 2.2f, 0});
  GameObject* futaPivot = BoardModels::node(g, "futaPivot", {0, 5, 0});
  GameObject* lid = BoardModels::part(futaPivot, "futa", meshes::cylinder(2.6f, 0.8f, 16),
                                      Color::rgb255(200, 80, 60), {0, 0.4f, 0});
  stage->futa = engine::Ref<engine::MeshRenderer>(lid->getComponent<engine::MeshRenderer>());
  GameObject* swim = BoardModels::node(g, "animalSwimPoint", {0, 2.5f, 0});
  stage->animalSwimPoint = engine::Ref<GameObject>(swim);
  stage->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {0, 4, 0}));
  GameObject* sparkle = BoardModels::node(g, "kirakiraParticle", {0, 6, 0});
  auto* particles = sparkle->addComponent<engine::ParticleSystem>();
  particles->settings() = burstSettings(40, Color::rgb255(255, 240, 140));
  particles->settings().speedMin = 1.5f;
  particles->settings().speedMax = 4;
  // The lid pops at 2.5 s and flies off; the animal rises out from 4.5 s; sparkles at 6 s.
  auto lidClip = std::make_shared<engine::AnimationClip>("futaOpen", 1.3f, false);
  lidClip->track("", engine::TrackProperty::LocalPosition,
                 {{0, {0, 5, 0}}, {0.3f, {0, 7, 0}}, {1.3f, {6, 14, 2}}});
  lidClip->track("", engine::TrackProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1.3f, {200, 0, 80}}});
  auto swimClip = std::make_shared<engine::AnimationClip>("swimOut", 2.0f, false);
  swimClip->track("", engine::TrackProperty::LocalPosition, {{0, {0, 2.5f, 0}}, {2.0f, {0, 7, 1}}});
  auto timeline = std::make_shared<engine::Timeline>(8.0f);
  timeline->track("futaPivot", lidClip, 2.5f)
      .track("animalSwimPoint", swimClip, 4.5f)
      .cue(2.5f, "futaOpen")
      .cue(6.0f, "kirakira");
  g->addComponent<engine::TimelinePlayer>()->setTimeline(timeline);
  g->setActive(false);
  scene.animalGet = engine::Ref<AnimalGet>(stage);
}

// A penguin on a rock throws a heart to the animal in front of it; the heart bursts.
void buildAnimalRankUp(GameScene& scene, GameObject* parent) {
  GameObject* g = BoardModels::node(parent, "animalRankUp", kAnimalRankUpStage);
  auto* stage = g->addComponent<AnimalRankUp>();
  stage->gameScene = engine::Ref<GameScene>(&scene);
  stageFloor(g);
  BoardModels::part(g, "rock", meshes::cylinder(2.2f, 10.5f, 10), Color::rgb255(120, 110, 130),
                    {0, 5.25f, 0});
  GameObject* penguin = PenguinModel::build(g, "penguin", -1);
  penguin->transform().setLocalEulerAngles({0, -90, 0});
  stage->penguin = engine::Ref<GameObject>(penguin);
  GameObject* heart = BoardModels::part(penguin, "heart", BoardModels::heart(0.3f),
                                        Color::rgb255(240, 70, 110), {-0.9f, 1.35f, -0.63f});
  stage->heart = engine::Ref<GameObject>(heart);
  // The camera point lies a little left of the animal's point, so that every animal, moved along x
  // by its own rank-up offset, stays in the picture at its own field of view; at the narrowest
  // fields the rock is out of the picture and the heart flies in from the right.
  stage->animalPoint = engine::Ref<GameObject>(BoardModels::node(g, "animalPoint", {-9, 4, 0}));
  stage->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {-11.5f, 6, 0}));
  GameObject* burst = BoardModels::node(g, "heartParticle", {-9.5f, 6, 0});
  auto* particles = burst->addComponent<engine::ParticleSystem>();
  particles->settings() = burstSettings(30, Color::rgb255(255, 120, 160));
  particles->settings().speedMin = 2;
  particles->settings().speedMax = 5;
  // The throw at 1 s: the heart arcs from the penguin's flipper to the animal (penguin space,
  // which is turned to face it), bursts at 2.2 s and is gone.
  auto throwClip = std::make_shared<engine::AnimationClip>("heartThrow", 1.4f, false);
  throwClip->track("", engine::TrackProperty::LocalPosition,
                   {{0, {-0.9f, 1.35f, -0.63f}}, {0.6f, {0, 6, 5}}, {1.2f, {0, -4.5f, 9.5f}}});
  throwClip->track("", engine::TrackProperty::LocalScale,
                   {{0, {1, 1, 1}}, {1.2f, {2.5f, 2.5f, 2.5f}}, {1.4f, {0, 0, 0}}});
  auto timeline = std::make_shared<engine::Timeline>(6.0f);
  timeline->track("penguin/heart", throwClip, 1.0f).cue(1.0f, "heartNageru").cue(2.2f, "heartHajikeru");
  g->addComponent<engine::TimelinePlayer>()->setTimeline(timeline);
  g->setActive(false);
  scene.animalRankUp = engine::Ref<AnimalRankUp>(stage);
}

}  // namespace

void BoardLayout::buildAnimalTemplates(GameScene& scene, GameObject* templates) {
  GameObject* points = BoardModels::node(scene.dorvalin.get(), "animalSwimPoints");
  scene.animalTemplates.assign(1, {});
  for (int n = 1; n <= Pro::ANIMAL_DATA_LENGTH; ++n) {
    GameObject* root = BoardModels::node(templates, "animal" + std::to_string(n) + "Template");
    Animal* animal = kSpecies[n](root);
    GameObject* body = BoardModels::node(root, "model", {0, 0, kAnimals[n].ahead * kAnimals[n].length});
    model(body, kAnimals[n]);
    features(body, n, kAnimals[n]);
    tapBox(root, kAnimals[n]);
    swimLoop(points, *animal, n, kAnimals[n]);
    scene.animalTemplates.emplace_back(root);
  }
  buildGoldKujira(scene, points);
  buildAnimalGet(scene, scene.dorvalin.get());
  buildAnimalRankUp(scene, scene.dorvalin.get());
}
