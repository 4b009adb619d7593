#include "board/world/Train1.h"

#include "board/GameScene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using ModelList = std::vector<engine::Ref<engine::GameObject>>;

void showAll(const ModelList& models, bool on, std::size_t from = 0) {
  for (std::size_t i = from; i < models.size(); ++i)
    if (engine::GameObject* g = models[i].get()) g->setActive(on);
}

void showOne(const ModelList& models, int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < models.size())
    if (engine::GameObject* g = models[static_cast<std::size_t>(index)].get()) g->setActive(true);
}

// One of the models shows (the chosen one).
void oneOf(const ModelList& models, int32_t chosen) {
  showAll(models, false);
  showOne(models, chosen);
}

// Model 0 is left alone; a chosen variant from 1 shows.
void optional(const ModelList& models, int32_t chosen) {
  showAll(models, false, 1);
  if (chosen >= 1) showOne(models, chosen);
}

void oneSet(const std::array<ModelList, 4>& sets, int32_t chosen) {
  for (const ModelList& set : sets) showAll(set, false);
  if (chosen >= 0 && chosen < 4) showAll(sets[static_cast<std::size_t>(chosen)], true);
}

}  // namespace

void Train1::onCreate() {
  if (!navMeshAgent) navMeshAgent = engine::Ref<engine::NavMeshAgent>(gameObject().getComponent<engine::NavMeshAgent>());
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
    agent->setSpeed(speed);
    agent->setAcceleration(acceleration);
  }
}

void Train1::onEnable() {
  if (gameScene) setTrainYure(true);
}

void Train1::setTargetPositionWarp(glm::vec3 position, StatusManager::TrainHoukou targetHoukou) {
  targetPosition = position;
  if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && agent->isActiveAndEnabled()) agent->warp(position);
  else transform().setLocalPosition(position);
  static constexpr float kYaw[] = {0, 0, 90, 180, 270};
  const int h = static_cast<int>(targetHoukou);
  if (h >= 1 && h <= 4) {
    const glm::vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, kYaw[h], e.z});
  }
  moveFlg = false;
  warpFlg = true;
  warpKeikaTime = 0;
}

void Train1::setNavMeshAgentEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setEnabled(enable);
}

void Train1::setNavMeshAgentUpdatePositionEnable(bool enable) {
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) agent->setUpdatePosition(enable);
}

void Train1::setTrainYure(bool enable) {
  _remove();
  engine::GameObject* body = train.get();
  if (!body) return;
  if (!enable) {
    body->transform().setLocalScale(glm::vec3(1));
    return;
  }
  trainSequence = engine::tweens::sequence(world(), body);
  trainSequence->append(engine::tweens::scaleY(body->transform(), 1.0416f, 0.1f));
  trainSequence->append(engine::tweens::scaleY(body->transform(), 1.0f, 0.1f));
  trainSequence->setLoops(-1);
}

void Train1::trainUpdate() {
  const std::vector<int32_t>& c = StatusManager::Instance()->trainPartsCustomNos;
  const auto slot = [&](std::size_t k) { return k < c.size() ? c[k] : 0; };
  oneOf(entotsu, slot(1));
  optional(cowCatcher, slot(2));
  oneOf(enshitsu, slot(3));
  optional(headLight, slot(4));
  oneOf(boiler, slot(5));
  optional(silinder, slot(6));
  oneOf(untenshitsu, slot(7));
  optional(numberPlate, slot(8));
  oneOf(sunabako, slot(9));
  optional(kitekiAndKane, slot(10));
  oneSet(senrin, slot(11));
  optional(joukiryuu, slot(12));
  oneSet(dourin, slot(13));
  optional(hitodeSousyoku, slot(14));
}

void Train1::_remove() {
  if (trainSequence) trainSequence->kill();
  trainSequence.reset();
}

void Train1::onFixedUpdate() {
  if (engine::Camera* cam = engine::Camera::main(world())) {
    const engine::Transform& view = cam->transform();
    if (engine::GameObject* b = customButton.get()) b->transform().setRotation(engine::Transform::lookRotation(-view.up()));
    if (engine::GameObject* b = rewardButton.get())
      b->transform().setRotation(engine::Transform::lookRotation(-view.forward()));
  }
  if (!gameScene || !warpFlg) return;
  warpKeikaTime += world().time().fixedDeltaTime;
  if (warpKeikaTime >= 1) {
    warpFlg = false;
    warpKeikaTime = 0;
  }
}

void Train1::remapRefs(const engine::CloneMap& map) {
  map.remap(gameScene);
  map.remap(navMeshAgent);
  for (auto* r : {&train, &trainCameraPoint, &customButton, &rewardButton, &rewardButtonChild}) map.remap(*r);
  for (auto* list : {&entotsu, &enshitsu, &boiler, &untenshitsu, &sunabako, &cowCatcher, &headLight, &joukiryuu,
                     &silinder, &numberPlate, &hitodeSousyoku, &kitekiAndKane})
    for (auto& r : *list) map.remap(r);
  for (auto& set : senrin)
    for (auto& r : set) map.remap(r);
  for (auto& set : dourin)
    for (auto& r : set) map.remap(r);
  map.remap(stopParticle);
}
