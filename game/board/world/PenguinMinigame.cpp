/*
 * Drives a penguin through the lure minigame, one state per step. It wanders and rests until
 * searchLure finds a lure, then goes through ItemHakken, Hashiru, Taberu, ItemGet and ItemDash to
 * the station, where it is hidden and handed to the scene. penguinGetPenguinUpdate searches first,
 * then handles either a resting state by its clocks or a walking state by isMoveEnd. Taberu is
 * left by a timed sequence instead. A targetPenguinGetItemIndex of 0 or more marks a penguin that
 * has a lure and stops further searching.
 */
#include "board/world/Penguin.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneCameraViewer.h"

namespace {

constexpr int32_t kWanderTries = 100;
constexpr float kEatTime = 2;

bool agentOn(const Penguin& p) {
  const engine::NavMeshAgent* agent = p.navMeshAgent.get();
  return agent && agent->isActiveAndEnabled();
}

// The states that run on the two clocks in penguinGetPenguinUpdate and need no agent; the others
// go to penguinGetMoveUpdate.
bool resting(Penguin::State s) {
  using S = Penguin::State;
  return s == S::Idle || s == S::Tewofuru || s == S::Suwaru || s == S::Korobu || s == S::Hakusyu;
}

// The first lure slot (lowest number) that exists, is shown, was taken less than 5 s ago and lies
// within its lure's radius: spotted, one more penguin on the field, off to it.
void searchLure(Penguin& p, PenguinGetScene& scene) {
  const glm::vec3 here = p.transform().position();
  for (std::size_t i = 0; i < scene.penguinGetItems.size(); ++i) {
    const PenguinGetItem* item = scene.penguinGetItems[i].get();
    if (!item || !item->gameObject().activeSelf()) continue;
    const auto slot = static_cast<int32_t>(i);
    if (scene.getPenguinGetItemRemoveTime(slot) >= PenguinGetScene::PENGUIN_GET_ITEM_REMOVE_TIME_MAX) continue;
    const std::optional<float> radius = PenguinGetScene::koukaHankei(item->penguinGetItemNo, false);
    const glm::vec3 at = item->transform().position();
    // A lure number without a radius is skipped; a penguin exactly on the radius still counts as
    // inside.
    if (!radius || glm::length(at - here) > *radius) continue;
    // Stored before the walk begins, since this index is what later sends the run to getItem
    // instead of a rest.
    p.targetPenguinGetItemIndex = slot;
    scene.penguinGetItemHakken(slot, p);
    scene.addPenguin();
    p.setPenguinGetAruku(at, true);
    return;
  }
}

// The discovery mark looks along the camera, tipped 90° about x.
void turnMark(Penguin& p, const PenguinGetScene& scene) {
  engine::GameObject* mark = p.hakken.get();
  if (!mark || !mark->activeSelf()) return;
  const PenguinGetSceneCameraViewer* rig = scene.penguinGetSceneCameraViewer.get();
  const engine::Camera* camera = rig ? rig->mainCamera.get() : nullptr;
  if (!camera) return;
  mark->transform().setRotation(engine::Transform::lookRotation(-camera->transform().forward()));
  const glm::vec3 e = mark->transform().localEulerAngles();
  mark->transform().setLocalEulerAngles({e.x + 90, e.y, e.z});
}

// The walking states, with the agent on: the wander and the run to a lure, the turn to it, the
// pause with the catch, the run home.
void penguinGetMoveUpdate(Penguin& p, PenguinGetScene& scene) {
  using S = Penguin::State;
  switch (p.state) {
    case S::Aruku:
    case S::Hashiru:
      // The same two states serve both purposes. With a lure the run ends already within 2 of it;
      // a plain wander has to come within 0.1.
      if (p.targetPenguinGetItemIndex >= 0) {
        if (p.isMoveEnd(2)) p.getItem();
      } else if (p.isMoveEnd(0.1f)) {
        const bool running = p.state == S::Hashiru;
        // Only a run can end in a fall, on a draw of 9 or 10; a walk ends in Idle whatever is
        // drawn.
        p.setState(MyUtil::xGetRandom(1, 10) >= 9 && running ? S::Korobu : S::Idle);
        p.nextPointIntervalTime = 0;
        p.nextPointIntervalTimeMax = p.world().random().range(5.0f, 10.0f);
      }
      break;
    case S::ItemHakken: {
      glm::vec3 to = p.targetPosition - p.transform().position();
      // Flattened so that a lure higher or lower than the penguin does not tilt it; a zero vector
      // has no direction and is skipped.
      to.y = 0;
      if (glm::length(to) > 0) {
        p.transform().setRotation(engine::Transform::lookRotation(to));
        const glm::vec3 e = p.transform().localEulerAngles();
        p.transform().setLocalEulerAngles({0, e.y, e.z});
      }
      // Far from the lure it is the state's time, not the distance, that ends this pause. The
      // destination was set on discovery, so the run needs no new one.
      if (p.isMoveEnd(0.1f)) p.setState(S::Hashiru);
      break;
    }
    case S::ItemGet:
      if (p.isMoveEnd(0.1f)) p.setState(S::ItemDash);
      break;
    case S::ItemDash:
      if (p.isMoveEnd(1)) {
        p.setState(S::Idle);
        p.gameObject().setActive(false);
        scene.penguinStationIn(p);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void Penguin::setPenguinGetPenguin() {
  targetPenguinGetItemIndex = -1;
  if (engine::BoxCollider* box = boxCollider.get()) box->setEnabled(false);
  penguinGetFlg = true;
  setPenguinGetAruku();
}

void Penguin::setPenguinGetAruku() {
  const PenguinGetScene* scene = penguinGetScene.get();
  const engine::GameObject* field = scene ? scene->nankyoku_tairiku.get() : nullptr;
  const glm::vec3 c = field ? field->transform().localPosition() : glm::vec3(0);
  constexpr float R = PenguinGetScene::PENGUIN_ARUKU_HANKEI;
  engine::Random& random = world().random();
  glm::vec3 point(0);
  // Draws from the square around the field and keeps the first point inside the circle, which
  // spreads points evenly over it; drawing angle and radius would crowd the centre. About 79 % of
  // draws fit (π/4). If none of the tries does, the point stays at the origin.
  for (int32_t i = 0; i < kWanderTries; ++i) {
    const glm::vec3 p{c.x + random.range(-R, R), 0, c.z + random.range(-R, R)};
    if (glm::length(p - c) < R) {
      point = p;
      break;
    }
  }
  setTargetPosition(point);
  setState(MyUtil::xGetRandom(1, 10) == 10 ? State::Hashiru : State::Aruku);
}

void Penguin::setPenguinGetAruku(glm::vec3 point, bool itemHakkenFlgTemp) {
  setTargetPosition(point);
  if (!itemHakkenFlgTemp) {
    setState(MyUtil::xGetRandom(1, 10) == 10 ? State::Hashiru : State::Aruku);
    return;
  }
  SoundManager::Instance()->playSE("ペンギンゲット_発見");
  setState(State::ItemHakken);
  itemHakkenFlg = true;
}

void Penguin::getItem() {
  PenguinGetScene* scene = penguinGetScene.get();
  if (!scene) return;
  // Penguins 5 and 6 copy template 1, all others template 2. A list too short for the index gives
  // no copy, and the rest of the take still runs.
  const std::size_t index = penguinNo == 5 || penguinNo == 6 ? 1 : 2;
  engine::GameObject* original = index < scene->itemTemplates.size() ? scene->itemTemplates[index].get() : nullptr;
  if (original) {
    // The first take strips the template's sparkle for good: later copies are plain.
    if (auto* item = original->getComponent<PenguinGetItem>(); item && item->itemParticle) {
      // Removed at once, because the template is cloned further down in this same call.
      world().destroyImmediate(item->itemParticle.get());
      item->itemParticle.reset();
    }
    engine::GameObject* copy = world().instantiate(*original, itemPoint ? itemPoint.get() : &gameObject());
    copy->setActive(false);
    copy->transform().setLocalPosition(original->transform().localPosition());
    copy->transform().setLocalRotation(original->transform().localRotation());
    getPenguinGetItem = engine::Ref<PenguinGetItem>(copy->getComponent<PenguinGetItem>());
  }
  // The way home is set before the meal: neither ItemGet nor ItemDash sets a destination, they use
  // this one.
  if (const engine::GameObject* door = scene->penguinInPoint.get()) setTargetPosition(door->transform().position());
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setObstacleAvoidance(false);
  setState(State::Taberu);
  // Stops an earlier sequence before thisSequence is overwritten; afterwards its handle would be
  // lost and its callback could still change the state.
  _remove();
  auto seq = engine::tweens::sequence(world(), this);
  const engine::Ref<Penguin> self(this);
  seq->appendInterval(kEatTime);
  // Runs 2 s later, so it holds a reference and checks it instead of using a plain pointer to the
  // penguin.
  seq->appendCallback([self] {
    Penguin* p = self.get();
    if (!p) return;
    p->setState(State::ItemGet);
    // The copy stays hidden for number 6 and above: penguin 5 shows its catch, penguin 6 goes home
    // without a visible one.
    if (p->penguinNo < 6)
      if (PenguinGetItem* carried = p->getPenguinGetItem.get()) carried->gameObject().setActive(true);
  });
  thisSequence = seq;
  itemGetFlg = true;
  scene->getItem(targetPenguinGetItemIndex, *this);
}

void Penguin::penguinGetPenguinUpdate() {
  PenguinGetScene* scene = penguinGetScene.get();
  if (!scene) return;
  // A find changes the state to ItemHakken, so a resting penguin skips the resting branch in this
  // very frame.
  if (targetPenguinGetItemIndex < 0 && !itemHakkenFlg && !itemGetFlg) searchLure(*this, *scene);
  turnMark(*this, *scene);
  const float dt = world().time().deltaTime;
  if (resting(state)) {
    stateTime += dt;
    if (stateTime >= stateTimeMax) {
      if (state != State::Idle) {
        setState(State::Idle);
      } else {
        // Any other rest returns to Idle first; from Idle, 1 to 7 stays idle, 8 claps, 9 waves and
        // 10 sits.
        const int32_t draw = MyUtil::xGetRandom(1, 10);
        setState(draw <= 7 ? State::Idle : draw == 8 ? State::Hakusyu : draw == 9 ? State::Tewofuru : State::Suwaru);
      }
    }
    nextPointIntervalTime += dt;
    // Checked after the draw, so when both clocks run out together the walk replaces the rest just
    // chosen.
    if (nextPointIntervalTime >= nextPointIntervalTimeMax) setPenguinGetAruku();
    return;
  }
  if (agentOn(*this)) penguinGetMoveUpdate(*this, *scene);
}
