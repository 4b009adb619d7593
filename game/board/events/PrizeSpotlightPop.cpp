/*
 * Plays the closing scene of a prize game. spotlightScene shows the stage and starts three
 * separate sequences, for the lamps, the penguins and the banner; each first puts its parts back
 * in their starting pose, so the scene can be played again. The popup keeps the handles, and
 * _remove kills them.
 */
#include "board/events/PrizeSpotlightPop.h"

#include "app/PopAnimation.h"
#include "app/SoundManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

void setZ(engine::Ref<engine::Image>& image, float z) {
  if (engine::Image* i = image.get()) i->transform().setLocalEulerAngles({0, 0, z});
}

}  // namespace

void PrizeSpotlightPop::remapRefs(const engine::CloneMap& map) {
  BoardPop::remapRefs(map);
  // A new part of the stage has to join this list, or a cloned popup's reference to it is not
  // remapped here.
  for (auto* r : {&spotBg, &spotBgSpotLightTopL, &spotBgSpotLightTopR, &spotBgPenguinBigL, &spotBgPenguinBigR,
                  &itemGetImage})
    map.remap(*r);
}

void PrizeSpotlightPop::_remove() {
  BoardPop::_remove();
  for (auto* s : {&spotBgSpotLightTopSequence, &spotBgPenguinBigSequence, &itemGetImageSequence})
    PopAnimation::kill(*s);
}

void PrizeSpotlightPop::spotlightScene(glm::vec2 penguinFrom, glm::vec2 penguinTo) {
  SoundManager::Instance()->playSE("セレモニー_拍手");
  if (engine::Image* s = spotBg.get()) s->gameObject().setActive(true);
  engine::World& w = world();
  const engine::Object* owner = &gameObject();
  // The lamps move only as a pair, since both references are used unchecked below.
  if (spotBgSpotLightTopL && spotBgSpotLightTopR) {
    setZ(spotBgSpotLightTopL, 60);
    setZ(spotBgSpotLightTopR, 60);
    // Ends a run left from an earlier scene, so two sequences don't pull at the same lamps.
    PopAnimation::kill(spotBgSpotLightTopSequence);
    spotBgSpotLightTopSequence = engine::tweens::sequence(w, owner);
    // The left lamp ends at a half turn about y, the mirror image of the right one; join makes
    // both turns run together.
    spotBgSpotLightTopSequence->append(
        engine::tweens::rotateLocal(spotBgSpotLightTopL->transform(), {0, 180, 0}, 0.5f));
    spotBgSpotLightTopSequence->join(
        engine::tweens::rotateLocal(spotBgSpotLightTopR->transform(), {0, 0, 0}, 0.5f));
  }
  if (spotBgPenguinBigL && spotBgPenguinBigR) {
    spotBgPenguinBigL->transform().setLocalPosition({penguinFrom.x, penguinFrom.y, 0});
    spotBgPenguinBigR->transform().setLocalPosition({-penguinFrom.x, penguinFrom.y, 0});
    PopAnimation::kill(spotBgPenguinBigSequence);
    spotBgPenguinBigSequence = engine::tweens::sequence(w, owner);
    spotBgPenguinBigSequence->append(
        engine::tweens::moveLocal(spotBgPenguinBigL->transform(), {penguinTo.x, penguinTo.y, 0}, 1));
    spotBgPenguinBigSequence->join(
        engine::tweens::moveLocal(spotBgPenguinBigR->transform(), {-penguinTo.x, penguinTo.y, 0}, 1));
    // Set on the sequence, so the bounce covers both moves.
    spotBgPenguinBigSequence->setEase(engine::Ease::OutBounce);
  }
  if (engine::Image* banner = itemGetImage.get()) {
    // Starts from nothing; the two appended steps run one after the other, 1 s in all.
    banner->transform().setLocalScale(0.0f);
    PopAnimation::kill(itemGetImageSequence);
    itemGetImageSequence = engine::tweens::sequence(w, owner);
    itemGetImageSequence->append(engine::tweens::scale(banner->transform(), 1.2f, 0.5f));
    itemGetImageSequence->append(engine::tweens::scale(banner->transform(), 1.0f, 0.5f));
  }
}
