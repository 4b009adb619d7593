/*
 * Builds the building site's template objects and stores them in the GameScene's prefab fields.
 * buildCrewTemplates runs one helper per template, and each helper makes a root node under
 * `templates`, gives it what it needs and hands it to the scene as its last step. The penguins
 * share figure(), which puts the animator on a child of the root, so the component on the root
 * gets a reference to it. The carpenter then swaps in a controller that is assembled here from the
 * penguin's clips. dust() serves both the carpenter's trail and the two free-standing effects.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinChousa.h"
#include "board/world/PenguinDaiku.h"
#include "board/world/Riyacar.h"
#include "board/world/Station.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

// The construction crew's templates: carpenter, handcart, lumber, surveyor, ceremony penguin and the
// two dust effects. The penguins' models stand on a scaled child "figure" that carries the animator,
// so the station's scales (0.4 for the crew, 0.2 for the ceremony) give people of a station's size.

namespace {

constexpr float kCrewFigure = 3.0f;
// Twice the crew's value because the ceremony's station scale is half the crew's: 6 * 0.2 and 3 *
// 0.4 both come to 1.2.
constexpr float kCeremonyFigure = 6.0f;

// Searches the penguin's own controller for a state of exactly this name. An unknown name gives
// null, which daikuController hands on as the state's clip, so the motion names there must match
// the penguin's states letter for letter.
std::shared_ptr<const engine::AnimationClip> penguinClip(const std::string& state) {
  for (const auto& s : PenguinModel::controller()->states())
    if (s.name == state) return s.clip;
  return nullptr;
}

// The carpenter's animator: walk, run, hammer and carry, from the penguin's own motions.
std::shared_ptr<const engine::AnimatorController> daikuController() {
  // Built on the first call and then shared by every caller. It is const from then on, so states
  // can only be added inside this lambda.
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // The first name is both the bool parameter and the state, the second is the penguin motion to
    // play. They need not agree: Hakobu plays KatsuideAruku, and Tontenkanten differs from its
    // motion by one capital letter.
    const std::pair<const char*, const char*> states[] = {
        {"Aruku", "Aruku"}, {"Hashiru", "Hashiru"}, {"Tontenkanten", "TontenKanten"}, {"Hakobu", "KatsuideAruku"}};
    for (const auto& [parameter, motion] : states) {
      // Added before the state, whose condition refers to this bool by name.
      c->addBool(parameter);
      c->addState(parameter, penguinClip(motion), {engine::Condition::isTrue(parameter)});
    }
    // Idle has no bool of its own; it is the state the animator starts from.
    c->setDefaultState("Idle", penguinClip("Idle"));
    return c;
  }();
  return shared;
}

// A penguin figure under `root`: the model on a child scaled by `scale`, with the penguin's animator.
engine::Animator* figure(GameObject* root, float scale, engine::Color hat) {
  // The names form paths that other code relies on: daikuTemplate looks up "figure/model/flipperR"
  // and syunkouTemplate "figure/model", so renaming this node breaks both lookups.
  GameObject* f = BoardModels::node(root, "figure");
  f->transform().setLocalScale(scale);
  GameObject* model = PenguinModel::model(f);
  // The hat hangs from the head so that it follows the head's motion. A model without a node of
  // that name just goes without a hat.
  if (GameObject* head = model->find("head"))
    BoardModels::part(head, "hat", meshes::sphere(0.42f, 10, 4), hat, {0, 0.28f, 0}, {0, 0, 0}, {1, 0.55f, 1});
  // The animator belongs on the figure, not on the root. It is returned so that the caller can
  // store it or, like the carpenter, replace the controller set here.
  auto* a = f->addComponent<engine::Animator>();
  a->setController(PenguinModel::controller());
  return a;
}

// Makes one of two effects, chosen by `looping`: a steady trail of 24 particles a second, or a
// single burst of 40 at time 0 with larger, faster and longer-lived particles. Every conditional
// setting below belongs to that choice, so a new kind of dust needs a value in each.
engine::ParticleSystem* dust(GameObject* parent, const std::string& name, Color color, bool looping) {
  GameObject* g = BoardModels::node(parent, name);
  // Switched off before the particle system is added, and playOnEnable is off as well, so whoever
  // uses the effect has to activate the object and start the particles.
  g->setActive(false);
  auto* p = g->addComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = p->settings();
  s.looping = looping;
  s.playOnEnable = false;
  s.duration = looping ? 1.0f : 1.5f;
  s.rate = looping ? 24 : 0;
  if (!looping) s.bursts = {{0, 40}};
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = looping ? 0.9f : 1.4f;
  s.speedMin = looping ? 1.5f : 4;
  s.speedMax = looping ? 3 : 9;
  s.sizeMin = looping ? 0.5f : 1.2f;
  s.sizeMax = looping ? 1.0f : 2.4f;
  s.sizeAtEnd = 1.8f;
  s.coneAngle = looping ? 40 : 80;
  s.gravity = looping ? 1.5f : 0.5f;
  s.colorOverLife = engine::ColorGradient::fadeOut(color);
  return p;
}

void daikuTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "penguinDaikuPrefab");
  root->transform().setLocalScale(0.2f);
  engine::Animator* a = figure(root, kCrewFigure, Color::rgb255(255, 206, 40));
  // Replaces the controller that figure() has just set, so this call must stay after it.
  a->setController(daikuController());
  // Hung from the right flipper, so the hammer swings with the arm without any animation track of
  // its own.
  GameObject* hammer = BoardModels::node(root->find("figure/model/flipperR"), "hammer", {0, -0.7f, 0});
  BoardModels::part(hammer, "handle", meshes::box({0.08f, 0.08f, 0.6f}), Color::rgb255(140, 96, 50), {0, 0, 0.3f});
  BoardModels::part(hammer, "head", meshes::box({0.3f, 0.18f, 0.18f}), Color::rgb255(120, 124, 136), {0, 0, 0.6f});
  auto* agent = root->addComponent<engine::NavMeshAgent>();
  agent->setSurface(Station::NAV_SURFACE);
  agent->setRadius(0.5f);
  agent->setObstacleAvoidance(false);
  // The agent starts disabled, so a fresh copy is not steered until something enables it.
  agent->setEnabled(false);
  auto* d = root->addComponent<PenguinDaiku>();
  // The animator sits on the figure child, so looking for it on this root would not find it; the
  // reference is stored instead.
  d->animator = engine::Ref<engine::Animator>(a);
  d->dashParticle = engine::Ref<engine::ParticleSystem>(dust(root, "dashParticle", Color::rgb255(220, 205, 170, 200), true));
  scene.penguinDaikuPrefab = engine::Ref<GameObject>(root);
}

void riyacarTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "riyacarPrefab");
  const Color wood = Color::rgb255(186, 132, 76);
  // The heights fit together: the bed is centred at 1.2 and 0.5 high, so its top is at 1.45, and
  // the load, centred at 1.9 and 0.9 high, has its underside at the same 1.45.
  BoardModels::part(root, "bed", meshes::box({2.4f, 0.5f, 3.2f}), wood, {0, 1.2f, 0});
  BoardModels::part(root, "load", meshes::box({1.8f, 0.9f, 2.2f}), Color::rgb255(150, 150, 160), {0, 1.9f, 0});
  BoardModels::part(root, "handle", meshes::box({0.2f, 0.2f, 2.0f}), wood, {0, 1.6f, -2.4f}, {-20, 0, 0});
  // The hub is as high as the tyre's radius, 0.8, so the tyre touches the ground at y = 0. Tyre
  // and spoke are children of this node, so turning it turns the whole wheel.
  GameObject* wheel = BoardModels::node(root, "syarin", {0, 0.8f, 0.4f});
  BoardModels::part(wheel, "tyre", meshes::cylinder(0.8f, 0.4f, 10), Color::rgb255(60, 60, 66), {0, 0, 0},
                    {0, 0, 90});
  // Slightly wider than the tyre, 0.45 against 0.4, so it shows on both sides instead of vanishing
  // inside it.
  BoardModels::part(wheel, "spoke", meshes::box({0.45f, 1.3f, 0.2f}), Color::rgb255(220, 220, 220));
  auto* cart = root->addComponent<Riyacar>();
  cart->syarin = engine::Ref<GameObject>(wheel);
  scene.riyacarPrefab = engine::Ref<GameObject>(root);
}

void mokuzaiTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "mokuzaiPrefab");
  // The planks lie at x = -0.55, 0 and 0.55. Each is 0.5 wide, which leaves gaps of 0.05, and i %
  // 2 lifts only the middle one by 0.13.
  for (int i = 0; i < 3; ++i)
    BoardModels::part(root, "plank", meshes::box({0.5f, 0.25f, 2.6f}), Color::rgb255(214, 168, 104),
                      {-0.55f + 0.55f * static_cast<float>(i), 0.13f * static_cast<float>(i % 2), 0});
  scene.mokuzaiPrefab = engine::Ref<GameObject>(root);
}

void chousaTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "penguinChousaPrefab");
  engine::Animator* a = figure(root, kCrewFigure, Color::rgb255(250, 250, 250));
  // The survey tripod beside it.
  GameObject* tripod = BoardModels::node(root, "tripod", {1.9f, 0, 0.6f});
  // Three legs a third of a turn apart, each tilted by the same 14 degrees.
  for (float yaw : {0.0f, 120.0f, 240.0f})
    BoardModels::part(tripod, "leg", meshes::box({0.12f, 3.2f, 0.12f}), Color::rgb255(200, 160, 60), {0, 1.5f, 0},
                      {0, yaw, 14});
  BoardModels::part(tripod, "scope", meshes::cylinder(0.25f, 0.9f, 8), Color::rgb255(70, 90, 120), {0, 3.2f, 0},
                    {90, 0, 0});
  // Centred at 3 with a height of 6, so the box reaches from the ground at y = 0 up to 6. It is on
  // the unscaled root, hence the sizes are those of the enlarged figure.
  auto* box = root->addComponent<engine::BoxCollider>();
  box->setCenter({0, 3, 0});
  box->setSize({4, 6, 3.5f});
  auto* p = root->addComponent<PenguinChousa>();
  p->animator = engine::Ref<engine::Animator>(a);
  p->boxCollider = engine::Ref<engine::BoxCollider>(box);
  scene.penguinChousaPrefab = engine::Ref<GameObject>(root);
}

void syunkouTemplate(GameScene& scene, GameObject* templates) {
  GameObject* root = BoardModels::node(templates, "syunkouPenguinPrefab");
  engine::Animator* a = figure(root, kCeremonyFigure, Color::rgb255(40, 40, 48));
  if (GameObject* model = root->find("figure/model"))
    BoardModels::part(model, "sash", meshes::box({1.15f, 0.18f, 1.0f}), Color::rgb255(226, 60, 70), {0, 1.0f, 0},
                      {0, 0, 30});
  auto* p = root->addComponent<Penguin>();
  p->animator = engine::Ref<engine::Animator>(a);
  // All the slots refer to one and the same template, so a change to it shows in each of them.
  // Assigning 21 and then clearing slot 0 leaves 1 to 20 filled, so numbers counted from 1 can
  // index the list directly.
  scene.penguinPrefabs.assign(21, engine::Ref<GameObject>(root));
  scene.penguinPrefabs[0] = {};
}

}  // namespace

// Both effects go through the same helper, which returns the particle system, while the scene's
// fields hold the object that carries it. The last argument makes the first effect a continuous
// stream and the big one a single burst.
void BoardLayout::buildCrewTemplates(GameScene& scene, GameObject* templates) {
  daikuTemplate(scene, templates);
  riyacarTemplate(scene, templates);
  mokuzaiTemplate(scene, templates);
  chousaTemplate(scene, templates);
  syunkouTemplate(scene, templates);
  scene.tontenkantenParticlePrefab = engine::Ref<GameObject>(
      &dust(templates, "tontenkantenParticlePrefab", Color::rgb255(236, 222, 190, 220), true)->gameObject());
  scene.tontenkantenBigParticlePrefab = engine::Ref<GameObject>(
      &dust(templates, "tontenkantenBigParticlePrefab", Color::rgb255(255, 255, 255, 235), false)->gameObject());
}
