/*
 * Plays the two banners as tween sequences. Each opening puts its objects in their start pose,
 * kills its previous sequence and builds a new one: the backdrop unfolds, captions cross from
 * right to left, the backdrop folds and is switched off. The handles are kept so that _remove,
 * which also runs on destruction, can stop both.
 */
#include "minigame/PenguinGetUI.h"

#include "app/SoundManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kSlide = 0.5f;
constexpr float kOut = 640;

void placeX(engine::GameObject& g, float x) {
  if (engine::RectTransform* r = g.rectTransform()) r->setAnchoredX(x);
}

engine::TweenHandle slideX(engine::GameObject& g, float x) {
  return engine::tweens::anchorPosX(*g.rectTransform(), x, kSlide);
}

void kill(engine::SequenceHandle& s) {
  if (s) s->kill();
  // With the handle emptied a second call finds nothing to kill, so _remove may run by hand and
  // again from onDestroy.
  s.reset();
}

}  // namespace

void PenguinGetUI::remapRefs(const engine::CloneMap& map) {
  for (auto* ref : {&start, &setsumei, &finish, &startImage, &finishImage})
    map.remap(*ref);
}

void PenguinGetUI::startImageOpen() {
  engine::GameObject* image = startImage.get();
  engine::GameObject* caption = start.get();
  engine::GameObject* panel = setsumei.get();
  if (!image || !caption || !panel) return;
  image->setActive(true);
  image->transform().setLocalScale({1, 0, 1});
  placeX(*caption, kOut);
  placeX(*panel, kOut);
  kill(startImageSequence);
  // Steps add up as 0.5 unfold, 0.5 panel in, 5 hold and 0.5 panel out, which puts the trumpet at
  // 6.5 s; caption in, hold and out add 0.5, 1 and 0.5.
  auto seq = engine::tweens::sequence(world(), this);
  seq->append(engine::tweens::scaleY(image->transform(), 1, 0.5f));
  seq->append(slideX(*panel, 0));
  seq->appendInterval(5);
  seq->append(slideX(*panel, -kOut));
  seq->appendCallback([] { SoundManager::Instance()->playSE("ミニゲーム_スタートラッパ音"); });
  seq->append(slideX(*caption, 0));
  seq->appendInterval(1);
  seq->append(slideX(*caption, -kOut));
  // Joined, not appended, so the fold shares the last half second with the caption's exit.
  seq->join(engine::tweens::scaleY(image->transform(), 0, 0.5f));
  seq->appendCallback([image = engine::Ref<engine::GameObject>(image)] {
    if (engine::GameObject* g = image.get()) g->setActive(false);
  });
  startImageSequence = seq;
}

void PenguinGetUI::finishImageOpen() {
  engine::GameObject* image = finishImage.get();
  engine::GameObject* caption = finish.get();
  if (!image || !caption) return;
  image->setActive(true);
  image->transform().setLocalScale({1, 0, 1});
  placeX(*caption, kOut);
  kill(finishImageSequence);
  auto seq = engine::tweens::sequence(world(), this);
  seq->append(engine::tweens::scaleY(image->transform(), 1, 0.5f));
  seq->append(slideX(*caption, 0));
  seq->appendInterval(1);
  seq->append(slideX(*caption, -kOut));
  seq->join(engine::tweens::scaleY(image->transform(), 0, 0.5f));
  // The callback holds a Ref and checks it again, because the backdrop may be gone when the
  // sequence ends.
  seq->appendCallback([image = engine::Ref<engine::GameObject>(image)] {
    if (engine::GameObject* g = image.get()) g->setActive(false);
  });
  finishImageSequence = seq;
}

void PenguinGetUI::_remove() {
  kill(startImageSequence);
  kill(finishImageSequence);
}
