/*
 * Runs the rear car: each physics step keeps its body dynamic and its collider off, reacts to
 * changes of the locomotive's warp flag, then turns the wheels while the locomotive's moveFlg is
 * set. Creation has to come first, because it fills the wheel list and stores the chest height
 * that later calls use. Outside the physics step, the part models and the reward piles are shown
 * from StatusManager's numbers. The sway and the chest drop each keep their own sequence handle,
 * which is killed before a new one is built.
 */
#include "board/world/Train2.h"

#include <cmath>

#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "board/world/Train1.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using ModelList = Train2::ModelList;

// Emptying the handle makes a second kill, or one before any sequence was built, do nothing.
void kill(engine::SequenceHandle& s) {
  if (s) s->kill();
  s.reset();
}

void showAll(const ModelList& models, bool on, std::size_t from = 0) {
  for (std::size_t i = from; i < models.size(); ++i)
    if (engine::GameObject* g = models[i].get()) g->setActive(on);
}

// Hides nothing itself, so callers clear the list with showAll first. A number outside the list
// shows no model.
void showOne(const ModelList& models, int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < models.size())
    if (engine::GameObject* g = models[static_cast<std::size_t>(index)].get()) g->setActive(true);
}

// A slot missing from a short list reads as 0, the default look.
int32_t entry(const std::vector<int32_t>& list, std::size_t i) {
  return i < list.size() ? list[i] : 0;
}

engine::GameObject* at(const ModelList& models, std::size_t i) {
  return i < models.size() ? models[i].get() : nullptr;
}

}  // namespace

void Train2::onCreate() {
  engine::GameObject& self = gameObject();
  if (!navMeshAgent) navMeshAgent = engine::Ref<engine::NavMeshAgent>(self.getComponent<engine::NavMeshAgent>());
  if (!rb) rb = engine::Ref<engine::Rigidbody>(self.getComponent<engine::Rigidbody>());
  if (!boxCollider) boxCollider = engine::Ref<engine::BoxCollider>(self.getComponent<engine::BoxCollider>());
  if (!hj) hj = engine::Ref<engine::HingeJoint>(self.getComponent<engine::HingeJoint>());
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setUpdateUpAxis(false);
  // These are copies of the four lists: a later change to dourin0 does not reach dourin[0].
  dourin = {dourin0, dourin1, dourin2, dourin3};
  if (engine::HingeJoint* joint = hj.get()) joint->setLimitRange(HINGE_JOINT_LIMIT_MIN, HINGE_JOINT_LIMIT_MAX);
  // Read once, before any drop has moved the chest, so it is the true resting height.
  if (engine::GameObject* chest = chestReward.get()) fallChestRewardY = chest->transform().localPosition().y;
  connectingRod2Angle = 0;
}

void Train2::onStart() {
  BoardTap::listen(chestReward.get(), {chestRewardButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void Train2::onEnable() {
  if (!gameScene) return;
  // The hinge takes the cars' poses as its rest pose when it is made again: the car comes back
  // straight behind the locomotive.
  if (const Train1* front = train1.get(); front && hj) {
    const engine::Transform& t = front->transform();
    transform().setRotation(t.rotation());
    // With the locomotive at z = 0 facing +z, the car lands at z = -7.4.
    transform().setPosition(t.position() - t.forward() * CAR_SPACING);
    if (engine::Rigidbody* body = rb.get()) body->teleport();
  }
  setTrainYure(true);
}

void Train2::physicsStep() {
  if (!gameScene) return;
  // Set again in each step, so a change made elsewhere lasts only until the next one.
  if (engine::Rigidbody* body = rb.get(); body && body->isKinematic()) body->setKinematic(false);
  if (engine::BoxCollider* box = boxCollider.get(); box && box->enabled()) box->setEnabled(false);
  warpFollow();
  if (const Train1* front = train1.get(); front && front->moveFlg) wheelUpdate();
}

// Acts only on the step where the locomotive's flag differs from the one remembered here. When it
// rises, the agent goes off, the hinge closes to 0 and the car is placed; while it stays up
// nothing is moved; when it falls, the agent returns and the hinge opens to 45 degrees either way.
void Train2::warpFollow() {
  const Train1* front = train1.get();
  if (!front) return;
  engine::HingeJoint* joint = hj.get();
  if (warpFlg && !front->warpFlg) {
    setNavMeshAgentEnable(true);
    if (joint) joint->setLimitRange(HINGE_JOINT_LIMIT_MIN, HINGE_JOINT_LIMIT_MAX);
  } else if (!warpFlg && front->warpFlg) {
    setNavMeshAgentEnable(false);
    if (joint) joint->setLimitRange(0, 0);
    // The locomotive was put down elsewhere: both bodies take their new poses as a jump, so the
    // joint does not fling the car across the board; the car hangs straight behind.
    if (engine::Rigidbody* body = front->rb.get()) body->teleport();
    const engine::Transform& t = front->transform();
    transform().setRotation(t.rotation());
    transform().setPosition(t.position() - t.forward() * CAR_SPACING);
    if (engine::Rigidbody* body = rb.get()) body->teleport();
  }
  // Must stay last: copied any earlier, the two flags would be equal and neither branch would run.
  warpFlg = front->warpFlg;
}

// The turn is a fixed amount per step whatever the car's speed: at 8 degrees, a full turn takes 45
// steps.
void Train2::wheelUpdate() {
  connectingRod2Angle -= WHEEL_DEGREES;
  // Keeps the angle above 0 and at most 360: from 8 it goes to 0 and becomes 360, then 352.
  if (connectingRod2Angle <= 0) connectingRod2Angle += 360;
  const std::vector<int32_t>& items = StatusManager::Instance()->items;
  const ModelList& d = dourin[entry(items, StatusManager::TRAIN_PARTS_ITEM_INDEX_ADD + 18) < 1 ? 1 : 2];
  const float a = glm::radians(connectingRod2Angle);
  // The rod is moved but not turned, on a circle of radius 0.35 around y 0.8, z 0.1. At 90 degrees
  // it sits at y 1.15, z 0.1.
  if (engine::GameObject* rod = at(d, 2))
    rod->transform().setLocalPosition({0, 0.8f + 0.35f * std::sin(a), 0.1f + 0.35f * std::cos(a)});
  for (std::size_t i = 0; i < 2; ++i)
    if (engine::GameObject* wheel = at(d, i)) wheel->transform().rotate({WHEEL_DEGREES, 0, 0}, engine::Space::Self);
}

void Train2::setNavMeshAgentEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(enable);
}

void Train2::setNavMeshAgentUpdatePositionEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setUpdatePosition(enable);
}

void Train2::setTrainYure(bool enable) {
  // Killed first, so that two loops never scale the same body.
  kill(thisSequence);
  engine::GameObject* body = train.get();
  if (!body) return;
  if (!enable) {
    // The killed loop may have left the height anywhere between 1.2 and 1.25, so the scale is put
    // back.
    body->transform().setLocalScale(glm::vec3(1.2f));
    return;
  }
  thisSequence = engine::tweens::sequence(world(), body);
  thisSequence->append(engine::tweens::scaleY(body->transform(), 1.25f, 0.1f));
  thisSequence->append(engine::tweens::scaleY(body->transform(), 1.2f, 0.1f));
  // One round takes 0.2 s and ends at the height it began with, so the repeat shows no jump.
  thisSequence->setLoops(-1);
}

void Train2::trainUpdate() {
  const std::vector<int32_t>& c = StatusManager::Instance()->trainPartsCustomNos;
  const int32_t frame = entry(c, 15);
  showAll(daiwaku, false);
  showOne(daiwaku, frame);
  for (const auto& [list, slot] : {std::pair{&sousyokuPlate, 16}, std::pair{&sangoSousyoku, 17},
                                   std::pair{&penguinSousyokuL, 19}, std::pair{&penguinSousyokuR, 20}}) {
    const int32_t chosen = entry(c, static_cast<std::size_t>(slot));
    // Hiding starts at entry 1, so entry 0 is left as it is. With 2 chosen, entry 2 is shown and
    // the others from 1 up stay hidden; with 0 chosen nothing is added.
    showAll(*list, false, 1);
    if (chosen >= 1) showOne(*list, chosen);
  }
  for (const ModelList& set : dourin)
    showAll(set, false);
  const int32_t wheels = entry(c, 18);
  if (wheels >= 0 && wheels < 4) showAll(dourin[static_cast<std::size_t>(wheels)], true);
}

void Train2::timeUpdate() {
  const StatusManager* st = StatusManager::Instance();
  const bool money = st->moneyRewardInterval <= 0;
  const bool heart = st->heartRewardInterval <= 0;
  if (engine::GameObject* g = coins.get()) g->setActive(money);
  if (engine::GameObject* g = hearts.get()) g->setActive(heart);
  engine::ParticleSystem* sparkle = coinHeartParticle.get();
  if (!sparkle) return;
  engine::GameObject& g = sparkle->gameObject();
  if (money || heart) {
    // Plays only on the change from hidden to shown, so the regular calls do not start the effect
    // over while a pile stays up.
    if (!g.activeSelf()) {
      g.setActive(true);
      sparkle->play();
    }
  } else {
    g.setActive(false);
  }
}

// Falls back to the stored height, not the current one, so a call during a drop cannot shift the
// resting place. With a resting height of 3, the chest jumps to 13 and comes down to 3.
void Train2::fallChestReward() {
  engine::GameObject* chest = chestReward.get();
  if (!chest) return;
  kill(fallChestRewardSequence);
  chest->transform().setLocalY(fallChestRewardY + 10);
  fallChestRewardSequence = engine::tweens::sequence(world(), chest);
  fallChestRewardSequence->append(engine::tweens::moveLocalY(chest->transform(), fallChestRewardY, 2));
}

void Train2::_remove() {
  kill(thisSequence);
  kill(fallChestRewardSequence);
}

// A new Ref member has to be added here as well, or a cloned car would keep the reference it was
// copied with.
void Train2::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(train1);
  map.remap(navMeshAgent);
  map.remap(rb);
  map.remap(boxCollider);
  map.remap(hj);
  for (auto* r : {&train, &chestReward, &chestClosed, &coins, &hearts})
    map.remap(*r);
  for (auto* list : {&daiwaku, &sousyokuPlate, &sangoSousyoku, &penguinSousyokuL, &penguinSousyokuR, &dourin0,
                     &dourin1, &dourin2, &dourin3})
    for (auto& r : *list)
      map.remap(r);
  // dourin holds its own copies of the references, which the loop over dourin0 to dourin3 does not
  // touch.
  for (auto& set : dourin)
    for (auto& r : set)
      map.remap(r);
  map.remap(coinHeartParticle);
}
