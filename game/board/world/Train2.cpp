#include "board/world/Train2.h"

#include "board/world/Train1.h"
#include "data/StatusManager.h"
#include "engine/tween/Tweens.h"

namespace {

void kill(engine::SequenceHandle& s) {
  if (s) s->kill();
  s.reset();
}

}  // namespace

void Train2::onCreate() {
  if (engine::GameObject* chest = chestReward.get()) fallChestRewardY = chest->transform().localPosition().y;
}

void Train2::onLateUpdate() {
  const Train1* front = train1.get();
  if (!front) return;
  const engine::Transform& t = front->transform();
  transform().setPosition(t.position() - t.forward() * CAR_SPACING);
  transform().setRotation(t.rotation());
}

void Train2::setTrainYure(bool enable) {
  kill(thisSequence);
  engine::GameObject* body = train.get();
  if (!body) return;
  if (!enable) {
    body->transform().setLocalScale(glm::vec3(1.2f));
    return;
  }
  thisSequence = engine::tweens::sequence(world(), body);
  thisSequence->append(engine::tweens::scaleY(body->transform(), 1.25f, 0.1f));
  thisSequence->append(engine::tweens::scaleY(body->transform(), 1.2f, 0.1f));
  thisSequence->setLoops(-1);
}

void Train2::fallChestReward() {
  engine::GameObject* chest = chestReward.get();
  if (!chest) return;
  kill(fallChestRewardSequence);
  chest->transform().setLocalY(fallChestRewardY + 10);
  fallChestRewardSequence = engine::tweens::sequence(world(), chest);
  fallChestRewardSequence->append(engine::tweens::moveLocalY(chest->transform(), fallChestRewardY, 2));
}

void Train2::timeUpdate() {
  const StatusManager* st = StatusManager::Instance();
  if (engine::GameObject* g = coins.get()) g->setActive(st->moneyRewardInterval <= 0);
  if (engine::GameObject* g = hearts.get()) g->setActive(st->heartRewardInterval <= 0);
}

void Train2::_remove() {
  kill(thisSequence);
  kill(fallChestRewardSequence);
}

void Train2::remapRefs(const engine::CloneMap& map) {
  map.remap(train1);
  for (auto* r : {&train, &chestReward, &chestClosed, &coins, &hearts})
    map.remap(*r);
}
