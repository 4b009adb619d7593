/*
 * Builds the thanksgiving stage and plays its ceremony as a timed state machine. Starting it
 * resets the cast, replaces the prize models and sets state 1; each update then either waits or
 * carries out one entry of the step table and moves on. `kansyasaiEvent` holds the state, with 0
 * meaning at rest, and `kansyasaiEventKeikaTime` the seconds spent in it. The builder fills the
 * penguin and camera lists in the order by which the table numbers them.
 */
#include "board/events/KansyasaiMasEventObject.h"

#include <string>
#include <utility>

#include "app/SoundManager.h"
#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/scene/GameScene.h"
#include "board/world/MasCoin.h"
#include "board/world/Penguin.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/ParticleSystem.h"

namespace meshes = engine::meshes;
using engine::Color;
using engine::GameObject;

namespace {

// Kansyajou also raises the certificate. Flash takes its indexes from the cameras, the other acts
// from the penguins.
enum class Act { Idle, Kansyajou, Hakusyu, Flash };

// States 2 to 19: the wait, then what happens to whom (penguins by index, flashes by number).
struct CeremonyStep {
  // Seconds since the previous step, not since the start of the ceremony.
  float wait;
  Act act;
  std::vector<std::size_t> who;
};

// Entry n belongs to state n + 2, so the 18 entries end at state 19, which is KANSYASAI_EVENT_END.
// Change the constant together with the table: with fewer entries, `onUpdate` would read past the
// end. The waits add up to about 12.2 s.
const std::vector<CeremonyStep>& ceremony() {
  static const std::vector<CeremonyStep> steps = {
      {0.01f, Act::Idle, {1, 5, 8, 12}},
      {0.5f, Act::Idle, {14}},
      {0.5f, Act::Idle, {4, 11}},
      {0.5f, Act::Idle, {2, 6, 9, 13}},
      {0.4f, Act::Idle, {3, 10}},
      {0.5f, Act::Idle, {7}},
      {0.5f, Act::Kansyajou, {0}},
      {5, Act::Hakusyu, {11}},
      {0.25f, Act::Hakusyu, {6}},
      {0.3f, Act::Hakusyu, {1, 5, 7, 10, 12, 13, 14}},
      {0.25f, Act::Hakusyu, {9}},
      {0.25f, Act::Hakusyu, {2, 3}},
      {1, Act::Flash, {0}},
      {0.2f, Act::Flash, {1}},
      {0.8f, Act::Flash, {0}},
      {0.2f, Act::Flash, {1}},
      {0.8f, Act::Flash, {0}},
      {0.2f, Act::Flash, {1}},
  };
  return steps;
}

}  // namespace

void KansyasaiMasEventObject::kansyasaiMasEventStart(int32_t itemNo) {
  gameObject().setActive(true);
  prizeModels(itemNo);
  for (auto& p : penguins)
    if (Penguin* penguin = p.get()) penguin->idle();
  // Clears what an earlier ceremony left, so that the presenter's step can set it afresh.
  if (engine::Animator* a = syoujou.get()) a->setBool("syoujou", false);
  for (auto& c : cameraParticles)
    if (engine::ParticleSystem* particles = c.get()) particles->gameObject().setActive(false);
  // The audience is idling at this point; state 1 stops it on the next update.
  kansyasaiEvent = 1;
  kansyasaiEventKeikaTime = 0;
}

void KansyasaiMasEventObject::prizeModels(int32_t itemNo) {
  for (engine::Ref<MasCoin>* child : {&itemLChild, &itemRChild}) {
    // The reference is to the MasCoin, but the whole copied marker has to go. This relies on the
    // MasCoin sitting directly below the marker's root; on the root itself, its parent would be
    // the anchor.
    if (MasCoin* c = child->get()) world().destroy(&c->transform().parent()->gameObject());
    *child = {};
  }
  GameScene* scene = gameScene.get();
  if (!scene) return;
  // Any other item leaves the anchors empty, since the old pair is already gone, and the ceremony
  // still runs.
  const engine::Ref<GameObject>* original = itemNo == 51   ? &scene->unlockMasCoinTemplate
                                            : itemNo == 52 ? &scene->unlockMasHeartTemplate
                                            : itemNo == 53 ? &scene->unlockMasNejiTemplate
                                                           : nullptr;
  if (!original || !original->get()) return;
  const auto place = [&](const engine::Ref<GameObject>& anchor, engine::Ref<MasCoin>& child) {
    GameObject* a = anchor.get();
    if (!a) return;
    GameObject* copy = world().instantiate(**original, a);
    // Makes the copy visible even if its template is kept inactive.
    copy->setActive(true);
    copy->transform().setLocalPosition({0, 0, 0});
    // Scale 1 leaves the size to the anchor, which the builder sets to 0.6.
    copy->transform().setLocalScale(1.0f);
    child = engine::Ref<MasCoin>(copy->getComponentInChildren<MasCoin>());
  };
  place(itemL, itemLChild);
  place(itemR, itemRChild);
}

void KansyasaiMasEventObject::onUpdate() {
  // Besides skipping the resting state, this keeps the table index below within range.
  if (kansyasaiEvent < 1 || kansyasaiEvent > KANSYASAI_EVENT_END) return;
  if (kansyasaiEvent == 1) {
    // Counting from 1 leaves the presenter, penguin 0, idling while the audience waits to be woken
    // group by group.
    for (std::size_t i = 1; i < penguins.size(); ++i)
      if (Penguin* p = penguins[i].get()) p->stateStop();
    kansyasaiEvent = 2;
    return;
  }
  kansyasaiEventKeikaTime += world().time().deltaTime;
  const CeremonyStep& step = ceremony()[static_cast<std::size_t>(kansyasaiEvent - 2)];
  if (kansyasaiEventKeikaTime < step.wait) return;
  // One sound covers the whole applause. State 9 is entry 7, the first Hakusyu step; a step
  // inserted before it shifts the applause to state 10, and the sound is lost unless this number
  // follows.
  if (step.act == Act::Hakusyu && kansyasaiEvent == 9) penguinHakusyu();
  for (std::size_t i : step.who) {
    if (step.act == Act::Flash) {
      flash(i);
      continue;
    }
    // A missing penguin is skipped without holding up the ceremony.
    Penguin* p = i < penguins.size() ? penguins[i].get() : nullptr;
    if (!p) continue;
    if (step.act == Act::Idle) p->idle();
    if (step.act == Act::Hakusyu) p->hakusyu();
    if (step.act == Act::Kansyajou) {
      p->kansyajou();
      if (engine::Animator* a = syoujou.get()) a->setBool("syoujou", true);
    }
  }
  // After the last flash the state returns to 0, but the stage stays visible: nothing here hides
  // it.
  kansyasaiEvent = kansyasaiEvent == KANSYASAI_EVENT_END ? 0 : kansyasaiEvent + 1;
  // Time beyond the wait is dropped and one update performs at most one step, so long frames
  // stretch the ceremony instead of skipping parts of it.
  kansyasaiEventKeikaTime = 0;
}

// The shutter sounds even when there is no particle system for n.
void KansyasaiMasEventObject::flash(std::size_t n) {
  cameraSound();
  engine::ParticleSystem* particles = n < cameraParticles.size() ? cameraParticles[n].get() : nullptr;
  if (!particles) return;
  // The object has to be active before it plays; the settings keep activation alone from starting
  // the flash.
  particles->gameObject().setActive(true);
  particles->play();
}

void KansyasaiMasEventObject::penguinHakusyu() { SoundManager::Instance()->playSE("セレモニー_拍手"); }
void KansyasaiMasEventObject::cameraSound() { SoundManager::Instance()->playSE("感謝祭_カメラのシャッター音"); }

namespace {

// With a rate of 0 the particles come from the burst alone, and without looping each `play` gives
// a single flash.
engine::ParticleSettings flashSettings() {
  engine::ParticleSettings p;
  p.duration = 0.4f;
  p.looping = false;
  p.playOnEnable = false;
  p.rate = 0;
  p.bursts = {{0, 24}};
  p.lifetimeMin = 0.2f;
  p.lifetimeMax = 0.4f;
  p.speedMin = 1;
  p.speedMax = 3;
  p.sizeMin = 0.4f;
  p.sizeMax = 0.8f;
  p.coneAngle = 90;
  p.colorOverLife = engine::ColorGradient::fadeOut(Color(1, 1, 0.9f));
  return p;
}

std::shared_ptr<const engine::AnimatorController> certificateController() {
  auto raise = std::make_shared<engine::AnimationClip>("syoujou", 0.6f, false);
  // The empty path animates the animator's own object. The first key equals the position the
  // builder gives the certificate, so the rise starts without a jump; keep the two in step.
  raise->track("", engine::TrackProperty::LocalPosition, {{0, {0, 0.9f, 0.5f}}, {0.6f, {0, 1.7f, 0.6f}}});
  raise->track("", engine::TrackProperty::LocalEulerAngles, {{0, {-60, 0, 0}}, {0.6f, {0, 0, 0}}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->addBool("syoujou");
  c->addState("syoujou", raise, {engine::Condition::isTrue("syoujou")});
  return c;
}

GameObject* castPenguin(GameObject* g, std::size_t i, glm::vec3 at, float yaw) {
  GameObject* p = PenguinModel::build(g, "penguin" + std::to_string(i), -1);
  p->transform().setLocalPosition(at);
  p->transform().setLocalEulerAngles({0, yaw, 0});
  return p;
}

}  // namespace

KansyasaiMasEventObject* buildKansyasaiMasEventObject(GameScene& scene, GameObject* parent) {
  // High above the board with the other stages; the camera comes in from -z.
  GameObject* g = BoardModels::node(parent, "kansyasaiMasEventObject", {-900, 2000, 0});
  auto* o = g->addComponent<KansyasaiMasEventObject>();
  o->gameScene = engine::Ref<GameScene>(&scene);
  BoardModels::part(g, "floor", meshes::cylinder(6.5f, 0.6f, 24), Color::rgb255(230, 200, 150), {0, -0.3f, 0});
  BoardModels::part(g, "curtain", meshes::box({11, 7, 0.3f}), Color::rgb255(190, 40, 60), {0, 3.5f, 4});
  BoardModels::part(g, "banner", meshes::box({6, 0.9f, 0.2f}), Color::rgb255(250, 214, 90), {0, 6.2f, 3.8f});
  BoardModels::part(g, "podium", meshes::box({3, 0.8f, 2}), Color::rgb255(150, 96, 60), {0, 0.4f, 2.4f});
  // The presenter on the podium faces the audience and the camera.
  GameObject* presenter = castPenguin(g, 0, {0, 0.8f, 2.4f}, 180);
  // The presenter must be added first: the table and `onUpdate` take index 0 to be the presenter.
  o->penguins.emplace_back(presenter->getComponent<Penguin>());
  GameObject* certificate = BoardModels::node(presenter, "syoujou", {0, 0.9f, 0.5f});
  BoardModels::part(certificate, "paper", meshes::box({1.2f, 0.8f, 0.05f}), Color::rgb255(255, 250, 230));
  BoardModels::part(certificate, "seal", meshes::cylinder(0.14f, 0.06f, 10), Color::rgb255(220, 50, 50),
                    {0.35f, -0.22f, 0.04f}, {90, 0, 0});
  auto* animator = certificate->addComponent<engine::Animator>();
  animator->setController(certificateController());
  o->syoujou = engine::Ref<engine::Animator>(animator);
  // The audience: two arcs of seven, turned towards the podium.
  for (std::size_t i = 1; i <= 14; ++i) {
    const bool left = i <= 7;
    const float k = static_cast<float>(left ? i - 1 : i - 8);
    // Each place further out moves 0.55 sideways and 0.75 towards the camera. Penguin 1 stands at
    // x -1.6, z 0.9 and penguin 7 at x -4.9, z -3.6; 8 to 14 mirror them on the right.
    const float x = (left ? -1.f : 1.f) * (1.6f + 0.55f * k), z = 0.9f - 0.75f * k;
    o->penguins.emplace_back(castPenguin(g, i, {x, 0, z}, left ? 130.f : 230.f)->getComponent<Penguin>());
  }
  // The anchors shrink the board's square markers to the stage's size.
  for (auto [anchor, x] : {std::pair{&o->itemL, -2.6f}, std::pair{&o->itemR, 2.6f}}) {
    GameObject* a = BoardModels::node(g, x < 0 ? "itemL" : "itemR", {x, 0, 3});
    a->transform().setLocalScale(0.6f);
    *anchor = engine::Ref<GameObject>(a);
  }
  // This order numbers the flashes: 0 is the left camera, 1 the right.
  for (float x : {-4.5f, 4.5f}) {
    GameObject* f = BoardModels::node(g, "cameraParticle", {x, 2.5f, -2.5f});
    BoardModels::part(g, "tripod", meshes::cone(0.5f, 2.2f, 3), Color::rgb255(60, 60, 70), {x, 1.1f, -2.5f});
    BoardModels::part(g, "camera", meshes::box({0.8f, 0.6f, 0.6f}), Color::rgb255(40, 40, 48), {x, 2.4f, -2.6f});
    auto* particles = f->addComponent<engine::ParticleSystem>();
    particles->settings() = flashSettings();
    f->setActive(false);
    o->cameraParticles.emplace_back(particles);
  }
  o->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {0, 2.6f, 0.5f}));
  g->setActive(false);
  return o;
}
