/*
 * Builds a stage high above the seabed, with three gift boxes, a penguin and its walkable ground,
 * and the popup whose three buttons stand for those boxes. buildMokuhyouTassei calls buildStage
 * only when the scene has a seabed, then buildChoice in either case. The stage component receives
 * its boxes, standing points, camera point and penguin through Ref fields, and the scene receives
 * the stage and the popup. Both are left inactive once wired, so other code has to switch them on.
 */
#include "board/layout/BoardLayout.h"

#include <cmath>
#include <memory>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/layout/ProgressionPopParts.h"
#include "board/progression/MokuhyouPresentKakuninPop.h"
#include "board/scene/GameScene.h"
#include "board/world/MokuhyouBox.h"
#include "board/world/MokuhyouBoxFuta.h"
#include "board/world/MokuhyouTasseiEventObject.h"
#include "board/world/Penguin.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavWalkable.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
namespace meshes = engine::meshes;

namespace {

// Far above the seabed beside the other event stages; turned so its penguin starts facing the
// camera, which looks at it from the stage's far side.
constexpr glm::vec3 kStage{600, 2000, 0};
// A half turn negates x and z for everything under the stage node. mokuhyouBoxLeft at local (5, 0,
// -4.4) therefore lies at x = 600 - 5 = 595 and z = 4.4 in the seabed's space.
constexpr float kStageYaw = 180;
constexpr float kBoxX = 5;

// The lid: closed by default; "PresentOpen" swings it back on its hinge, the sound cue early on.
std::shared_ptr<const engine::AnimatorController> lidController() {
  // Built on the first call and then shared by the lids of all three boxes. It is const because a
  // change would reach every lid; each lid has its own Animator.
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto closed = std::make_shared<engine::AnimationClip>("Idle", 1, true);
    closed->track("", engine::TrackProperty::LocalEulerAngles, {{0, {0, 0, 0}}});
    auto open = std::make_shared<engine::AnimationClip>("PresentOpen", 0.8f, false);
    // The lid lifts a slight 8 degrees in the first 0.1 s and covers the other 107 by 0.8 s. The
    // futaOpen event is timed to the middle key, so move the two together.
    open->track("", engine::TrackProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.1f, {-8, 0, 0}}, {0.8f, {-115, 0, 0}}});
    open->event(0.1f, "futaOpen");
    auto c = std::make_shared<engine::AnimatorController>();
    c->addBool("PresentOpen");
    c->addState("PresentOpen", open, {engine::Condition::isTrue("PresentOpen")});
    c->setDefaultState("Idle", closed);
    return c;
  }();
  return shared;
}

// Makes one of two effects. Looping gives a slow, narrow stream of 12 particles a second, which
// with lifetimes of 0.6 to 1.2 s keeps about 11 alive; otherwise a single fast, wide burst of
// count particles leaves at time 0. The count has no effect on a looping effect.
engine::ParticleSettings sparkle(int count, Color color, bool looping) {
  engine::ParticleSettings p;
  p.duration = 2;
  p.looping = looping;
  p.playOnEnable = false;
  p.rate = looping ? 12.0f : 0.0f;
  if (!looping) p.bursts = {{0, count}};
  p.lifetimeMin = 0.6f;
  p.lifetimeMax = 1.2f;
  p.speedMin = looping ? 0.6f : 2.0f;
  p.speedMax = looping ? 1.4f : 5.0f;
  p.coneAngle = looping ? 40.0f : 80.0f;
  p.colorOverLife = engine::ColorGradient::fadeOut(color);
  return p;
}

// The box's origin is the middle of its base: the body is 1.6 high and centred at 0.8, so it
// stands on y = 0 and ends at the height of the lid's hinge.
MokuhyouBox* box(GameObject* stage, const std::string& name, glm::vec3 at, Color wrap, Color ribbon) {
  GameObject* g = BoardModels::node(stage, name, at);
  auto* b = g->addComponent<MokuhyouBox>();
  BoardModels::part(g, "body", meshes::box({2.0f, 1.6f, 2.0f}), wrap, {0, 0.8f, 0});
  // The ribbons are slightly larger than the body, 2.05 against 2.0, so their faces stand 0.025
  // proud instead of flickering in the same plane as the wrap.
  BoardModels::part(g, "ribbonX", meshes::box({2.05f, 1.62f, 0.35f}), ribbon, {0, 0.8f, 0});
  BoardModels::part(g, "ribbonZ", meshes::box({0.35f, 1.62f, 2.05f}), ribbon, {0, 0.8f, 0});
  // The lid hinges on the box's back edge (the side away from the penguin's approach).
  GameObject* lid = BoardModels::node(g, "futa", {0, 1.6f, -1.05f});
  // The lid's parts are pushed 1.05 forward of the hinge node, which cancels its -1.05 and centres
  // them over the box. Turning the node then swings them about the back edge; centred on the node,
  // they would spin in place.
  BoardModels::part(lid, "top", meshes::box({2.2f, 0.45f, 2.2f}), wrap, {0, 0.22f, 1.05f});
  BoardModels::part(lid, "bow", meshes::sphere(0.35f, 8, 6), ribbon, {0, 0.6f, 1.05f});
  lid->addComponent<engine::Animator>()->setController(lidController());
  b->mokuhyouBoxFuta = engine::Ref<MokuhyouBoxFuta>(lid->addComponent<MokuhyouBoxFuta>());
  GameObject* kirakira = BoardModels::node(g, "kirakiraParticle", {0, 2.2f, 0});
  auto* k = kirakira->addComponent<engine::ParticleSystem>();
  k->settings() = sparkle(0, Color::rgb255(255, 245, 160), true);
  b->kirakiraParticle = engine::Ref<engine::ParticleSystem>(k);
  GameObject* burst = BoardModels::node(g, "takaraOpenParticle", {0, 2.0f, 0});
  auto* o = burst->addComponent<engine::ParticleSystem>();
  o->settings() = sparkle(40, Color::rgb255(255, 220, 120), false);
  b->takaraOpenParticle = engine::Ref<engine::ParticleSystem>(o);
  // Both emitters start switched off, and with playOnEnable false, switching one on is not enough:
  // it also has to be played.
  kirakira->setActive(false);
  burst->setActive(false);
  return b;
}

void buildStage(GameScene& scene, GameObject* seabed) {
  // The stage's own walkable ground, beside the stage so it is shown when the stage first bakes it.
  GameObject* ground = BoardModels::node(seabed, "mokuhyouTasseiGround", kStage);
  auto* walk = ground->addComponent<engine::NavWalkable>();
  // The ground's mask holds the bit of the same NAV_SURFACE that is passed to PenguinModel::build
  // below. The two must agree for the penguin to walk here.
  walk->setSurfaceMask(1u << MokuhyouTasseiEventObject::NAV_SURFACE);
  // The ground is not turned with the stage. That works because a half turn maps a rectangle
  // centred on the same point onto itself; another yaw would need the ground turned too.
  walk->geometry().addPlane({0, 0, 0}, {20, 16});
  GameObject* g = BoardModels::node(seabed, "mokuhyouTasseiEventObject", kStage);
  g->transform().setLocalEulerAngles({0, kStageYaw, 0});
  auto* stage = g->addComponent<MokuhyouTasseiEventObject>();
  stage->gameScene = engine::Ref<GameScene>(&scene);
  stage->ground = engine::Ref<GameObject>(ground);
  // One unit thick and centred at -0.5, so its top is at y = 0, level with the walkable plane and
  // the bases of the boxes.
  BoardModels::part(g, "floor", meshes::cylinder(10, 1, 28), Color::rgb255(232, 214, 170), {0, -0.5f, 0});
  BoardModels::part(g, "carpet", meshes::box({14, 0.1f, 3.4f}), Color::rgb255(200, 60, 80), {0, 0.05f, -4.2f});
  for (int k = 0; k < 8; ++k) {
    // Steps of about an eighth of a circle, offset by a sixteenth, keep the corals off the stage's
    // axes. For k = 0 the angle is 0.39 and the coral stands near (7.95, 3.27).
    const float a = 0.785f * static_cast<float>(k) + 0.39f;
    BoardModels::part(g, "coral" + std::to_string(k), meshes::cone(0.6f, 2.2f, 6),
                      k % 2 ? Color::rgb255(240, 110, 120) : Color::rgb255(120, 200, 230),
                      {8.6f * std::cos(a), 1.1f, 8.6f * std::sin(a)});
  }
  stage->mokuhyouBoxLeft = engine::Ref<MokuhyouBox>(
      box(g, "mokuhyouBoxLeft", {kBoxX, 0, -4.4f}, Color::rgb255(90, 170, 240), Color::rgb255(255, 220, 80)));
  stage->mokuhyouBoxCenter = engine::Ref<MokuhyouBox>(
      box(g, "mokuhyouBoxCenter", {0, 0, -4.4f}, Color::rgb255(240, 100, 130), Color::rgb255(255, 240, 200)));
  stage->mokuhyouBoxRight = engine::Ref<MokuhyouBox>(
      box(g, "mokuhyouBoxRight", {-kBoxX, 0, -4.4f}, Color::rgb255(120, 210, 120), Color::rgb255(255, 120, 90)));
  // Each point shares its box's x and lies 2.2 nearer the penguin's start, which leaves 1.2
  // between the point and the front of the box body.
  stage->mokuhyouBoxPointLeft = engine::Ref<GameObject>(BoardModels::node(g, "mokuhyouBoxPointLeft", {kBoxX, 0, -2.2f}));
  stage->mokuhyouBoxPointCenter = engine::Ref<GameObject>(BoardModels::node(g, "mokuhyouBoxPointCenter", {0, 0, -2.2f}));
  stage->mokuhyouBoxPointRight =
      engine::Ref<GameObject>(BoardModels::node(g, "mokuhyouBoxPointRight", {-kBoxX, 0, -2.2f}));
  stage->penguinInitPoint = engine::Ref<GameObject>(BoardModels::node(g, "penguinInitPoint", {0, 0, 3}));
  stage->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {0, 1.5f, -0.5f}));
  GameObject* penguin = PenguinModel::build(g, "penguin", MokuhyouTasseiEventObject::NAV_SURFACE);
  // Same place as penguinInitPoint; change both together.
  penguin->transform().setLocalPosition({0, 0, 3});
  stage->penguin = engine::Ref<Penguin>(penguin->getComponent<Penguin>());
  // Goes through the reference just stored, so PenguinModel::build must return an object that
  // carries a Penguin.
  stage->penguin->gameScene = engine::Ref<GameScene>(&scene);
  // Only the stage goes dark here; the ground is its sibling and stays active.
  g->setActive(false);
  scene.mokuhyouTasseiEventObject = engine::Ref<MokuhyouTasseiEventObject>(stage);
}

void buildChoice(GameScene& scene, GameObject* layer) {
  auto* p = ProgressionPopParts::root<MokuhyouPresentKakuninPop>(scene, layer, "mokuhyouPresentKakuninPop", {580, 360}, nullptr,
                                                      "", {0, -300});
  GameObject* waku = p->waku.get();
  // The boxes stand in view above the popup, so its backdrop only dims a little.
  if (GameObject* bg = p->gameObject().find("bg"))
    if (auto* image = bg->getComponent<engine::Image>()) image->setColor(Color(0, 0, 0, 0.15f));
  ProgressionPopParts::text(waku, "title", "どのプレゼントをあける？", 32, HudParts::kDarkInk, {0, 110}, {520, 50});
  // Each button has a bit of its own (1, 2, 4), by which the popup tells the choices apart. The
  // colours repeat the wraps given to the boxes in buildStage, so a change to one belongs in the
  // other as well.
  const struct {
    const char* name;
    const char* caption;
    float x;
    int32_t bit;
    Color color;
  } buttons[] = {{"leftButton", "ひだり", -180, 1, Color::rgb255(90, 170, 240)},
                 {"centerButton", "まんなか", 0, 2, Color::rgb255(240, 100, 130)},
                 {"rightButton", "みぎ", 180, 4, Color::rgb255(120, 210, 120)}};
  for (const auto& b : buttons) {
    engine::Image* button = ProgressionPopParts::button(waku, b.name, "目標_プレゼントボタン", b.color, {b.x, -20}, {160, 150});
    // Sets the tint outright, so the button shows its box's colour whatever
    // ProgressionPopParts::button made of the one passed in.
    button->setColor(b.color);
    ProgressionPopParts::picture(&button->gameObject(), "icon", "目標_プレゼント", Color(1, 1, 1), {0, 18}, {80, 80});
    ProgressionPopParts::text(&button->gameObject(), "label", b.caption, 24, HudParts::kInk, {0, -48}, {150, 36}, true);
    p->addButton(&button->gameObject(), b.bit);
  }
  p->gameObject().setActive(false);
  scene.mokuhyouPresentKakuninPop = engine::Ref<MokuhyouPresentKakuninPop>(p);
}

}  // namespace

void BoardLayout::buildMokuhyouTassei(GameScene& scene, GameObject* popLayer) {
  if (GameObject* seabed = scene.dorvalin.get()) buildStage(scene, seabed);
  buildChoice(scene, popLayer);
}
