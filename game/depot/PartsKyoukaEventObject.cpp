/*
 * Stages the change of a part's look by cloning two looks from the depot, old and new, under two
 * separate points and playing a timeline from its beginning. The depot is reached through the
 * scene and supplies the models, scales and angles; the positions are decided here. The clones
 * belong to this object, which destroys the previous pair at the next start.
 */
#include "depot/PartsKyoukaEventObject.h"

#include "depot/Syaryoukichi.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/TrainParts.h"
#include "depot/TrainPartsMark.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/World.h"

void PartsKyoukaEventObject::onCreate() {
  // A player assigned beforehand is kept; otherwise one on the same object is used. There may be
  // none, which is why the start checks again.
  if (!playableDirector)
    playableDirector = engine::Ref<engine::TimelinePlayer>(gameObject().getComponent<engine::TimelinePlayer>());
}

// Returns null when the scene, depot, look or parent is missing, and the event then runs without
// that model.
TrainParts* PartsKyoukaEventObject::copy(int32_t n, int32_t k, engine::GameObject* parent) {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  const Syaryoukichi* depot = scene ? scene->syaryoukichi.get() : nullptr;
  const TrainParts* source = depot ? depot->look(n, k) : nullptr;
  if (!source || !parent) return nullptr;
  engine::GameObject* c = world().instantiate(source->gameObject(), parent);
  // The depot's own model may be inactive at this time, so the clone is switched on explicitly.
  c->setActive(true);
  TrainParts* t = c->getComponent<TrainParts>();
  if (t && t->trainPartsMark) t->trainPartsMark->gameObject().setActive(false);
  c->transform().setLocalPosition(getKyoukaTrainPartsLocalPosition(n, k));
  c->transform().setLocalScale(getKyoukaTrainPartsLocalScale(n, k));
  const glm::vec3 e = getKyoukaTrainPartsLocalEulerAngles(n, k);
  // Only x and y come from the depot's values; z stays as the clone has it, so the z returned by
  // the getter has no effect here.
  c->transform().setLocalEulerAngles({e.x, e.y, c->transform().localEulerAngles().z});
  return t;
}

void PartsKyoukaEventObject::partsKyoukaEventStart(int32_t partsNo, int32_t partsLevel) {
  gameObject().setActive(true);
  // Without this a second event would show the earlier part's models together with the new ones.
  for (auto* old : {&currentParts, &currentKyoukagoParts}) {
    if (TrainParts* t = old->get()) world().destroy(&t->gameObject());
    *old = {};
  }
  // A change to level 2 puts look 1 under partsPoint and look 2 under partsKyoukagoPoint.
  currentParts = engine::Ref<TrainParts>(copy(partsNo, partsLevel - 1, partsPoint.get()));
  currentKyoukagoParts = engine::Ref<TrainParts>(copy(partsNo, partsLevel, partsKyoukagoPoint.get()));
  if (engine::TimelinePlayer* player = playableDirector.get()) {
    // Rewound before playing, so a repeated event does not continue from where the last one
    // stopped.
    player->setTime(0);
    player->play();
  }
}

glm::vec3 PartsKyoukaEventObject::getKyoukaTrainPartsLocalPosition(int32_t n, int32_t k) const {
  if (n != 12) return glm::vec3(0);
  return k == 1 ? glm::vec3(-0.2f, 0, 0.2f) : glm::vec3(-0.2f, 1.25f, 0);
}

// Falls back to scale 1 when the depot cannot be reached, so the result is usable without a check;
// the angles below fall back to 0 in the same way.
glm::vec3 PartsKyoukaEventObject::getKyoukaTrainPartsLocalScale(int32_t n, int32_t k) const {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  const Syaryoukichi* depot = scene ? scene->syaryoukichi.get() : nullptr;
  return depot ? depot->getMakingTrainPartsLocalScale(n, k) : glm::vec3(1);
}

glm::vec3 PartsKyoukaEventObject::getKyoukaTrainPartsLocalEulerAngles(int32_t n, int32_t k) const {
  const SyaryoukichiScene* scene = syaryoukichiScene.get();
  const Syaryoukichi* depot = scene ? scene->syaryoukichi.get() : nullptr;
  return depot ? depot->getMakingTrainPartsLocalEulerAngles(n, k) : glm::vec3(0);
}

void PartsKyoukaEventObject::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(cameraPoint);
  map.remap(partsPoint);
  map.remap(partsKyoukagoPoint);
  map.remap(currentParts);
  map.remap(currentKyoukagoParts);
  map.remap(playableDirector);
}
