/*
 * Builds the reward square's stage from simple meshes and runs it. The builder hangs the floor,
 * chair, host, present and display under one node and hands the host, the screens and the camera
 * point to the component. The event then steers the host through rewardMasEventStart and rewardOK,
 * while onUpdate changes the screens on its own timer, with no link to the event.
 */
#include "board/events/RewardMasEventObject.h"

#include <string>

#include "board/layout/BoardModels.h"
#include "board/layout/PenguinModel.h"
#include "board/world/RewardMasPenguin.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"

namespace meshes = engine::meshes;
using engine::Color;
using engine::GameObject;

// Hides the present first, so one still out from an earlier event is gone when the host beckons.
void RewardMasEventObject::rewardMasEventStart() {
  presentHide();
  if (RewardMasPenguin* p = rewardMasPenguin.get()) p->oide();
}

void RewardMasEventObject::rewardOK() {
  if (RewardMasPenguin* p = rewardMasPenguin.get()) p->forYou();
}

// Host and present are both checked, so with either one gone this does nothing.
void RewardMasEventObject::presentHide() {
  if (RewardMasPenguin* p = rewardMasPenguin.get())
    if (GameObject* present = p->present.get()) present->setActive(false);
}

void RewardMasEventObject::onUpdate() {
  // With no screens the remainder below would divide by zero.
  if (screens.empty()) return;
  screenChangeTime += world().time().deltaTime;
  if (screenChangeTime < SCREEN_CHANGE_TIME) return;
  // Hides the whole list rather than just the current screen, so one is left on whatever was
  // active before.
  for (auto& s : screens)
    if (GameObject* g = s.get()) g->setActive(false);
  // Wraps round: with three screens, 2 goes to 0.
  screenNo = (screenNo + 1) % static_cast<int32_t>(screens.size());
  if (GameObject* g = screens[static_cast<std::size_t>(screenNo)].get()) g->setActive(true);
  // Drops the overshoot: a screen stays at least 2 s, and a single frame of 5 s still moves on by
  // one screen.
  screenChangeTime = 0;
}

namespace {

// One screen of the display: a coloured face with a ticket, a die or the present drawn on it.
GameObject* screen(GameObject* display, int k) {
  // Indexed by k, which must be 0 to 2.
  const Color faces[] = {Color::rgb255(250, 120, 150), Color::rgb255(90, 170, 240), Color::rgb255(250, 200, 70)};
  GameObject* g = BoardModels::node(display, "screen" + std::to_string(k + 1), {0, 0, -0.16f});
  BoardModels::part(g, "face", meshes::box({3.6f, 2.4f, 0.05f}), faces[k]);
  const Color ink(1, 1, 1);
  if (k == 0) {
    BoardModels::part(g, "ticket", meshes::box({2.2f, 1.1f, 0.05f}), ink, {0, 0, -0.05f}, {0, 0, 12});
  } else if (k == 1) {
    BoardModels::part(g, "die", meshes::box({1.2f, 1.2f, 0.05f}), ink, {0, 0, -0.05f}, {0, 0, 20});
    // Three pips on a diagonal at -0.35, 0 and 0.35, further out in -z than the die so that they
    // show in front of it.
    for (int p = 0; p < 3; ++p)
      BoardModels::part(g, "pip", meshes::box({0.22f, 0.22f, 0.05f}), Color::rgb255(40, 60, 120),
                        {-0.35f + 0.35f * p, -0.35f + 0.35f * p, -0.1f}, {0, 0, 20});
  } else {
    BoardModels::part(g, "box", meshes::box({1.3f, 1.1f, 0.05f}), ink, {0, -0.2f, -0.05f});
    BoardModels::part(g, "ribbon", meshes::box({0.25f, 1.5f, 0.05f}), Color::rgb255(220, 60, 80), {0, 0, -0.1f});
  }
  // Screen 0 starts visible, in step with screenNo starting at 0.
  g->setActive(k == 0);
  return g;
}

}  // namespace

RewardMasEventObject* buildRewardMasEventObject(GameObject* parent) {
  // High above the board with the other stages; built facing -z and turned 71 degrees, as the
  // event's camera comes in from that side.
  GameObject* g = BoardModels::node(parent, "rewardMasEventObject", {-600, 2000, 0});
  g->transform().setLocalEulerAngles({0, 71, 0});
  auto* o = g->addComponent<RewardMasEventObject>();
  // 0.6 high and centred at -0.3, so its top is at 0, where the chair legs, 0.8 high and centred
  // at 0.4, stand.
  BoardModels::part(g, "floor", meshes::cylinder(6, 0.6f, 24), Color::rgb255(240, 214, 170), {0, -0.3f, 0});
  BoardModels::part(g, "rug", meshes::cylinder(2.6f, 0.05f, 20), Color::rgb255(200, 60, 80), {-1, 0.08f, 0});
  // The host's chair.
  const Color wood = Color::rgb255(160, 100, 60);
  BoardModels::part(g, "seat", meshes::box({1.6f, 0.3f, 1.4f}), wood, {-1, 0.8f, 0.3f});
  BoardModels::part(g, "back", meshes::box({1.6f, 1.8f, 0.3f}), wood, {-1, 1.6f, 1.0f});
  for (float x : {-1.7f, -0.3f})
    for (float z : {-0.3f, 0.9f})
      BoardModels::part(g, "leg", meshes::box({0.2f, 0.8f, 0.2f}), wood, {x, 0.4f, z});
  GameObject* host = PenguinModel::build<RewardMasPenguin>(g, "rewardMasPenguin", -1);
  host->transform().setLocalPosition({-1, 0.9f, 0.2f});
  host->transform().setLocalEulerAngles({0, 180, 0});
  // Relies on the build above having put a RewardMasPenguin on the host, since the pointer is used
  // unchecked below.
  auto* penguin = host->getComponent<RewardMasPenguin>();
  // A child of the host, so it moves along with him. His half turn sends its z of 0.6 towards the
  // stage's -z side, the side the stage faces.
  GameObject* present = BoardModels::node(host, "present", {0.7f, 1.0f, 0.6f});
  BoardModels::part(present, "box", meshes::box({0.7f, 0.6f, 0.7f}), Color::rgb255(90, 170, 240));
  BoardModels::part(present, "ribbon", meshes::box({0.75f, 0.65f, 0.18f}), Color::rgb255(250, 220, 80));
  BoardModels::part(present, "bow", meshes::sphere(0.2f, 8, 4), Color::rgb255(250, 220, 80), {0, 0.38f, 0});
  present->setActive(false);
  penguin->present = engine::Ref<GameObject>(present);
  o->rewardMasPenguin = engine::Ref<RewardMasPenguin>(penguin);
  // The display on its post, facing the camera.
  BoardModels::part(g, "post", meshes::cylinder(0.2f, 3.4f, 8), Color::rgb255(90, 90, 100), {2.4f, 1.7f, 1.2f});
  GameObject* display = BoardModels::node(g, "display", {2.4f, 4.6f, 1.2f});
  BoardModels::part(display, "frame", meshes::box({4, 2.8f, 0.25f}), Color::rgb255(50, 50, 60));
  // Added in order, so index k in the list is screen k; a fourth would need its own colour and
  // drawing.
  for (int k = 0; k < 3; ++k)
    o->screens.emplace_back(screen(display, k));
  o->cameraPoint = engine::Ref<GameObject>(BoardModels::node(g, "cameraPoint", {0.6f, 2.6f, 0}));
  return o;
}
