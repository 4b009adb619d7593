#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

const Color kRed = Color::rgb255(210, 48, 52);
const Color kBlack = Color::rgb255(34, 36, 44);
const Color kBrass = Color::rgb255(236, 186, 72);

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// An axle with a wheel on either side, centred at `at`.
GameObject* axle(GameObject* parent, const std::string& name, float radius, glm::vec3 at, Color color) {
  GameObject* g = BoardModels::node(parent, name, at);
  for (float x : {-1.05f, 1.05f})
    BoardModels::part(g, "wheel", meshes::cylinder(radius, 0.3f, 10), color, {x, 0, 0}, {0, 0, 90});
  BoardModels::part(g, "spoke", meshes::box({2.3f, 0.12f, radius * 1.6f}), kBlack, {0, 0, 0});
  return g;
}

// A connecting rod on both sides of the car, its node at `at`.
GameObject* rod(GameObject* parent, const std::string& name, float length, glm::vec3 at) {
  GameObject* g = BoardModels::node(parent, name, at);
  for (float x : {-1.28f, 1.28f})
    BoardModels::part(g, "bar", meshes::box({0.12f, 0.14f, length}), kBrass, {x, 0, 0});
  return g;
}

// The wheel sets: set 1 is the default look (the same objects as set 0), set 2 the fitted part;
// the car turns the wheels of set 1 or 2 as it runs. Leading set: wheel, rod; driving set: three
// wheels, rod.
void wheelSets(Train1& t, GameObject* body) {
  const Color looks[2] = {kRed, kBrass};
  for (int v = 0; v < 2; ++v) {
    GameObject* lead = BoardModels::node(body, "senrin" + std::to_string(v + 1), {0, 0, 2.2f});
    t.senrin[static_cast<std::size_t>(v + 1)] = {
        ref(axle(lead, "senrinWheel", 0.45f, {0, 0.65f, 0}, looks[v])),
        ref(rod(lead, "connectingRod1", 1.2f, {0, 0.677f, -0.48f}))};
    GameObject* drive = BoardModels::node(body, "dourin" + std::to_string(v + 1));
    std::vector<engine::Ref<GameObject>>& d = t.dourin[static_cast<std::size_t>(v + 1)];
    for (float z : {0.5f, -0.9f, -2.3f})
      d.push_back(ref(axle(drive, "dourinWheel", 0.7f, {0, 0.8f, z}, looks[v])));
    d.push_back(ref(rod(drive, "connectingRod2", 2.9f, {0, 0.8f, -0.55f})));
  }
  t.senrin[0] = t.senrin[1];
  t.dourin[0] = t.dourin[1];
}

// A floating button; its tap collider sits on the button itself or, with hitOnFace, on its face.
GameObject* floatingButton(GameObject* parent, const std::string& name, Color face, Color mark,
                           bool hitOnFace) {
  GameObject* g = BoardModels::node(parent, name, {0, 11, -2});
  GameObject* f = BoardModels::part(g, "face", meshes::cylinder(1.6f, 0.3f, 12), face, {0, 0, 0}, {90, 0, 0});
  (hitOnFace ? f : g)->addComponent<engine::SphereCollider>()->setRadius(1.6f);
  BoardModels::part(g, "mark", meshes::box({1.8f, 0.5f, 0.5f}), mark, {0, 0, 0});
  g->setActive(false);
  return g;
}

void locomotiveModel(Train1& t, GameObject* body) {
  BoardModels::part(body, "frame", meshes::box({2.6f, 0.5f, 5.6f}), kBlack, {0, 0.9f, 0});
  t.boiler.push_back(ref(BoardModels::part(body, "boiler", meshes::cylinder(1.05f, 3.4f, 10), kRed,
                                           {0, 2.1f, 0.9f}, {90, 0, 0})));
  t.untenshitsu.push_back(ref(BoardModels::part(body, "untenshitsu", meshes::box({2.6f, 2.6f, 1.8f}),
                                                Color::rgb255(40, 90, 170), {0, 2.4f, -1.8f})));
  t.entotsu.push_back(
      ref(BoardModels::part(body, "entotsu", meshes::cylinder(0.35f, 1.3f, 8), kBlack, {0, 3.6f, 2.0f})));
  t.sunabako.push_back(
      ref(BoardModels::part(body, "sunabako", meshes::sphere(0.45f, 8, 4), kBrass, {0, 3.2f, 0.6f})));
  t.enshitsu.push_back(
      ref(BoardModels::part(body, "enshitsu", meshes::box({2.8f, 0.3f, 2.1f}), kBlack, {0, 3.8f, -1.8f})));
  t.cowCatcher.push_back(ref(BoardModels::part(body, "cowCatcher", meshes::cone(1.0f, 1.0f, 4), kBrass,
                                               {0, 0.8f, 3.0f}, {90, 45, 0}, {1, 1, 0.6f})));
  t.headLight.push_back(ref(BoardModels::part(body, "headLight", meshes::sphere(0.3f, 8, 4),
                                              Color::rgb255(255, 246, 200), {0, 2.4f, 2.7f})));
  wheelSets(t, body);
}

void buildLocomotive(GameScene& scene, GameObject* parent) {
  GameObject* root = BoardModels::node(parent, "train1");
  auto* agent = root->addComponent<engine::NavMeshAgent>();
  agent->setSurface(GameScene::TRAIN_NAV_SURFACE);
  agent->setRadius(0.5f);
  agent->setUpdateUpAxis(false);
  agent->setObstacleAvoidance(false);
  auto* hit = root->addComponent<engine::BoxCollider>();
  hit->setCenter({0, 2.2f, 0});
  hit->setSize({2.8f, 4.4f, 6.0f});
  auto* train = root->addComponent<Train1>();
  train->gameScene = engine::Ref<GameScene>(&scene);
  train->navMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
  GameObject* body = BoardModels::node(root, "train");
  train->train = ref(body);
  GameObject* model = BoardModels::node(body, "model");
  model->transform().setLocalScale(1.4f);
  locomotiveModel(*train, model);
  train->trainCameraPoint = ref(BoardModels::node(root, "trainCameraPoint", {0, 3, 0}));
  train->customButton = ref(
      floatingButton(root, "customButton", Color::rgb255(255, 160, 40), Color::rgb255(255, 250, 240), false));
  train->rewardButton = ref(floatingButton(root, "rewardButton", kBrass, Color::rgb255(160, 90, 40), true));
  train->rewardButtonChild = ref(train->rewardButton->find("face"));
  GameObject* puff = BoardModels::node(root, "stopParticle", {0, 0.5f, 0});
  auto* particles = puff->addComponent<engine::ParticleSystem>();
  particles->settings().looping = false;
  particles->settings().rate = 0;
  particles->settings().bursts = {{0, 24}};
  particles->settings().duration = 1;
  particles->settings().coneAngle = 80;
  particles->settings().colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(230, 246, 255));
  puff->setActive(false);
  train->stopParticle = engine::Ref<engine::ParticleSystem>(particles);
  scene.train1 = engine::Ref<Train1>(train);
}

void buildRearCar(GameScene& scene, GameObject* parent) {
  GameObject* root = BoardModels::node(parent, "train2");
  auto* car = root->addComponent<Train2>();
  car->train1 = scene.train1;
  GameObject* body = BoardModels::node(root, "train");
  body->transform().setLocalScale(1.2f);
  GameObject* model = BoardModels::node(body, "model");
  model->transform().setLocalScale(1.2f);
  BoardModels::part(model, "wagon", meshes::box({2.2f, 1.1f, 3.6f}), Color::rgb255(60, 120, 200),
                    {0, 1.05f, 0});
  for (float z : {1.1f, -1.1f})
    for (float x : {-0.9f, 0.9f})
      BoardModels::part(model, "wheel", meshes::cylinder(0.4f, 0.25f, 10), kRed, {x, 0.6f, z}, {0, 0, 90});
  car->train = ref(body);
  GameObject* chest = BoardModels::part(root, "chestReward", meshes::box({1.5f, 1.0f, 1.1f}),
                                        Color::rgb255(150, 90, 44), {0, 2.85f, 1.3f});
  car->chestReward = ref(chest);
  car->chestClosed =
      ref(BoardModels::part(chest, "chestClosed", meshes::box({1.6f, 0.35f, 1.2f}), kBrass, {0, 0.6f, 0}));
  car->coins = ref(BoardModels::part(chest, "coins", meshes::cylinder(0.5f, 0.5f, 8),
                                     Color::rgb255(255, 214, 70), {-0.4f, 1.0f, 0}));
  car->hearts = ref(BoardModels::part(chest, "hearts", BoardModels::heart(0.3f), Color::rgb255(238, 70, 110),
                                      {0.4f, 1.1f, 0}, {-90, 0, 0}, glm::vec3(0.6f)));
  car->coins->setActive(false);
  car->hearts->setActive(false);
  BoardLayout::buildCannon(scene, root);
  scene.train2 = engine::Ref<Train2>(car);
}

}  // namespace

void BoardLayout::buildTrain(GameScene& scene) {
  buildLocomotive(scene, scene.dorvalin.get());
  buildRearCar(scene, scene.dorvalin.get());
}
