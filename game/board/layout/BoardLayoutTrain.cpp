/*
 * Builds the two cars of the train under the scene's dorvalin object. The locomotive is a
 * kinematic body moved by a navigation agent; the rear car is a dynamic body hinged to it, with
 * its own agent switched off at first. The locomotive has to be finished first, because the rear
 * car takes its rigid body and component from scene.train1. Part looks come from TrainPartModels
 * by part number and are stored in lists on Train1 and Train2, while buttons, chest and particles
 * are assembled here.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/scene/GameScene.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"
#include "train/TrainPartModels.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

const Color kBlack = Color::rgb255(34, 36, 44);
const Color kBrass = Color::rgb255(236, 186, 72);

engine::Ref<GameObject> ref(GameObject* g) {
  return engine::Ref<GameObject>(g);
}

// A floating button; its tap collider sits on the button itself or, with hitOnFace, on its face.
GameObject* floatingButton(GameObject* parent, const std::string& name, Color face, Color mark,
                           bool hitOnFace) {
  // Hangs 11 above the car's origin and stays hidden until something activates it. With hitOnFace
  // the collider belongs to the "face" child, so a hit reports that child and not the button node.
  GameObject* g = BoardModels::node(parent, name, {0, 11, -2});
  GameObject* f = BoardModels::part(g, "face", meshes::cylinder(1.6f, 0.3f, 12), face, {0, 0, 0}, {90, 0, 0});
  (hitOnFace ? f : g)->addComponent<engine::SphereCollider>()->setRadius(1.6f);
  // The bar is 0.5 deep and the face 0.3, so it sticks out by 0.1 on both sides and can be read
  // from front and back.
  BoardModels::part(g, "mark", meshes::box({1.8f, 0.5f, 0.5f}), mark, {0, 0, 0});
  g->setActive(false);
  return g;
}

void locomotiveModel(Train1& t, GameObject* model) {
  BoardModels::part(model, "frame", meshes::box({2.6f, 0.5f, 5.6f}), kBlack, {0, 0.9f, 0});
  // Pairs a part number with the member list that receives its looks; the loop writes through the
  // pointer and replaces the list. Numbers 11 and 13 are left out because they are wheels, which
  // come as four sets instead of one list. A number paired with the wrong list would put one
  // part's looks under another part's name.
  const std::pair<int32_t, std::vector<engine::Ref<GameObject>>*> lists[] = {
      {1, &t.entotsu},  {2, &t.cowCatcher},   {3, &t.enshitsu},       {4, &t.headLight},
      {5, &t.boiler},   {6, &t.silinder},     {7, &t.untenshitsu},    {8, &t.numberPlate},
      {9, &t.sunabako}, {10, &t.kitekiAndKane}, {12, &t.joukiryuu}, {14, &t.hitodeSousyoku}};
  for (const auto& [no, list] : lists)
    *list = TrainPartModels::buildLooks(model, no);
  t.senrin = TrainPartModels::buildWheelSets(model, 11);
  t.dourin = TrainPartModels::buildWheelSets(model, 13);
}

void buildLocomotive(GameScene& scene, GameObject* parent) {
  GameObject* root = BoardModels::node(parent, "train1");
  auto* agent = root->addComponent<engine::NavMeshAgent>();
  agent->setSurface(GameScene::TRAIN_NAV_SURFACE);
  agent->setRadius(0.5f);
  agent->setUpdateUpAxis(false);
  // Both cars have an agent on the same surface, and with avoidance on they could try to steer
  // round each other instead of keeping to the track.
  agent->setObstacleAvoidance(false);
  auto* hit = root->addComponent<engine::BoxCollider>();
  hit->setCenter({0, 2.2f, 0});
  hit->setSize({2.8f, 4.4f, 6.0f});
  auto* rigid = root->addComponent<engine::Rigidbody>();
  // Kinematic, so the pull of the rear car on the hinge cannot push the locomotive off its path;
  // the hinge moves the rear car alone.
  rigid->setKinematic(true);
  rigid->setUseGravity(false);
  auto* train = root->addComponent<Train1>();
  train->rb = engine::Ref<engine::Rigidbody>(rigid);
  train->gameScene = engine::Ref<GameScene>(&scene);
  train->navMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
  GameObject* body = BoardModels::node(root, "train");
  train->train = ref(body);
  GameObject* model = BoardModels::node(body, "model");
  // The scale sits on the model node, so collider, camera point and buttons, which hang on the
  // root, keep their plain measures.
  model->transform().setLocalScale(1.4f);
  locomotiveModel(*train, model);
  train->trainCameraPoint = ref(BoardModels::node(root, "trainCameraPoint", {0, 3, 0}));
  train->customButton = ref(
      floatingButton(root, "customButton", Color::rgb255(255, 160, 40), Color::rgb255(255, 250, 240), false));
  train->rewardButton = ref(floatingButton(root, "rewardButton", kBrass, Color::rgb255(160, 90, 40), true));
  // Must be the object that carries the collider, which is the face because this button was made
  // with hitOnFace true.
  train->rewardButtonChild = ref(train->rewardButton->find("face"));
  GameObject* puff = BoardModels::node(root, "stopParticle", {0, 0.5f, 0});
  auto* particles = puff->addComponent<engine::ParticleSystem>();
  particles->settings().looping = false;
  // With no steady rate and no looping, the system gives a single burst of 24 particles at time 0
  // each time it is played.
  particles->settings().rate = 0;
  particles->settings().bursts = {{0, 24}};
  particles->settings().duration = 1;
  particles->settings().coneAngle = 80;
  particles->settings().colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(230, 246, 255));
  puff->setActive(false);
  train->stopParticle = engine::Ref<engine::ParticleSystem>(particles);
  // buildRearCar reads this reference, so it has to be set before that runs.
  scene.train1 = engine::Ref<Train1>(train);
}

// The rear car hangs on a hinge at its front coupling, half-way between the two cars.
constexpr float kCouplingZ = Train2::CAR_SPACING / 2;

void rearCarBody(GameScene& scene, GameObject* root) {
  auto* agent = root->addComponent<engine::NavMeshAgent>();
  agent->setSurface(GameScene::TRAIN_NAV_SURFACE);
  agent->setRadius(0.5f);
  agent->setUpdateUpAxis(false);
  // Unlike the locomotive's agent, this one leaves the heading alone, since the hinge turns the
  // car.
  agent->setUpdateRotation(false);
  agent->setObstacleAvoidance(false);
  // Off until the locomotive's first warp puts the car on the rails: the board's start-up warps
  // the locomotive alone, and the car, folded behind it at the next physics step, gets its agent
  // back when that warp ends (Train2::warpFollow). Enabled at once it would look for the mesh at
  // the template's pose, off the rails.
  agent->setEnabled(false);
  // Not kinematic, so the hinge can drag it. Gravity is off because nothing here holds the car up,
  // and the angular drag damps its swing behind the locomotive.
  auto* body = root->addComponent<engine::Rigidbody>();
  body->setUseGravity(false);
  body->setAngularDrag(4);
  auto* box = root->addComponent<engine::BoxCollider>();
  // Spans heights 0.3 to 3.3, which leaves a gap between the box and the ground.
  box->setCenter({0, 1.8f, 0});
  box->setSize({3.0f, 3.0f, 5.8f});
  auto* hinge = root->addComponent<engine::HingeJoint>();
  // Needs scene.train1 and its rb to be set already.
  hinge->setConnectedBody(scene.train1->rb.get());
  // The car starts CAR_SPACING behind the locomotive, so half of that forward in its own space is
  // the midpoint. This holds while the root is unscaled.
  hinge->setAnchor({0, 0, kCouplingZ});
  // Turning about the vertical axis alone lets the car follow curves without pitching or rolling.
  hinge->setAxis({0, 1, 0});
  hinge->setUseLimits(true);
}

void rearCarModel(Train2& car, GameObject* model) {
  BoardModels::part(model, "wagon", meshes::box({2.1f, 0.7f, 3.4f}), Color::rgb255(60, 120, 200),
                    {0, 1.65f, 0});
  // Part 18 is missing from this table because it is the wheels, built below.
  const std::pair<int32_t, std::vector<engine::Ref<GameObject>>*> lists[] = {
      {15, &car.daiwaku}, {16, &car.sousyokuPlate}, {17, &car.sangoSousyoku},
      {19, &car.penguinSousyokuL}, {20, &car.penguinSousyokuR}};
  for (const auto& [no, list] : lists)
    *list = TrainPartModels::buildLooks(model, no);
  std::array<std::vector<engine::Ref<GameObject>>, 4> sets = TrainPartModels::buildWheelSets(model, 18);
  // The four sets go to separate fields by index, where the locomotive keeps its array whole.
  car.dourin0 = sets[0];
  car.dourin1 = sets[1];
  car.dourin2 = sets[2];
  car.dourin3 = sets[3];
}

void rearCarChest(Train2& car, GameObject* root) {
  GameObject* chest = BoardModels::part(root, "chestReward", meshes::box({1.5f, 1.0f, 1.1f}),
                                        Color::rgb255(150, 90, 44), {0, 3.4f, 1.3f});
  // Slightly larger than the 1.5 x 1.0 x 1.1 chest, to make it easier to tap.
  chest->addComponent<engine::BoxCollider>()->setSize({1.7f, 1.6f, 1.3f});
  car.chestReward = ref(chest);
  car.chestClosed =
      ref(BoardModels::part(chest, "chestClosed", meshes::box({1.6f, 0.35f, 1.2f}), kBrass, {0, 0.6f, 0}));
  car.coins = ref(BoardModels::part(chest, "coins", meshes::cylinder(0.5f, 0.5f, 8),
                                    Color::rgb255(255, 214, 70), {-0.4f, 1.0f, 0}));
  car.hearts = ref(BoardModels::part(chest, "hearts", BoardModels::heart(0.3f), Color::rgb255(238, 70, 110),
                                     {0.4f, 1.1f, 0}, {-90, 0, 0}, glm::vec3(0.6f)));
  // The chest starts closed: lid showing, both contents hidden.
  car.coins->setActive(false);
  car.hearts->setActive(false);
  GameObject* sparkle = BoardModels::node(chest, "coinHeartParticle", {0, 1.2f, 0});
  auto* particles = sparkle->addComponent<engine::ParticleSystem>();
  particles->settings().rate = 6;
  particles->settings().duration = 1;
  particles->settings().coneAngle = 40;
  // Equal minimum and maximum switch off the random spread. At speed 0.8 for 0.8 seconds a spark
  // travels 0.64, and with 6 a second about five are alive at once.
  particles->settings().speedMin = particles->settings().speedMax = 0.8f;
  particles->settings().sizeMin = particles->settings().sizeMax = 0.25f;
  particles->settings().lifetimeMin = particles->settings().lifetimeMax = 0.8f;
  particles->settings().colorOverLife = engine::ColorGradient::fadeOut(Color::rgb255(255, 244, 160));
  sparkle->setActive(false);
  car.coinHeartParticle = engine::Ref<engine::ParticleSystem>(particles);
}

void buildRearCar(GameScene& scene, GameObject* parent) {
  GameObject* root = BoardModels::node(parent, "train2", {0, 0, -Train2::CAR_SPACING});
  // Runs before Train2 is added, so agent, body and hinge are already on the root when the
  // component arrives.
  rearCarBody(scene, root);
  auto* car = root->addComponent<Train2>();
  car->gameScene = engine::Ref<GameScene>(&scene);
  car->train1 = scene.train1;
  GameObject* body = BoardModels::node(root, "train");
  body->transform().setLocalScale(1.2f);
  GameObject* model = BoardModels::node(body, "model");
  // Multiplies with the 1.2 of the node above to 1.44, making the 2.1 wide wagon about 3.0 wide,
  // in line with the collider. The chest and the cannon hang on the root and are not scaled.
  model->transform().setLocalScale(1.2f);
  rearCarModel(*car, model);
  car->train = ref(body);
  rearCarChest(*car, root);
  BoardLayout::buildCannon(scene, root);
  scene.train2 = engine::Ref<Train2>(car);
}

}  // namespace

void BoardLayout::buildTrain(GameScene& scene) {
  // The order is fixed: the rear car's hinge connects to the body created here.
  buildLocomotive(scene, scene.dorvalin.get());
  buildRearCar(scene, scene.dorvalin.get());
}
