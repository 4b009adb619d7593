/*
 * Runs two independent animations: a looping tween, built once in onStart, blinks the picture,
 * while the dots move only when the owner calls MyUpdate.
 */
#include "app/MyLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void MyLoading::remapRefs(const engine::CloneMap& map) {
  map.remap(loadingTextImage);
  for (auto& dot : loadingAnimation)
    map.remap(dot);
}

void MyLoading::placeDots(int frame) {
  // The limit of 3 is the width of kFrameHeights; further dots are left where they are.
  for (std::size_t i = 0; i < loadingAnimation.size() && i < 3; ++i) {
    if (engine::GameObject* dot = loadingAnimation[i].get())
      if (engine::RectTransform* r = dot->rectTransform()) r->setAnchoredY(kFrameHeights[frame][i]);
  }
}

void MyLoading::onStart() {
  placeDots(0);
  engine::GameObject* picture = loadingTextImage.get();
  if (!picture) return;
  auto* group = picture->getComponent<engine::CanvasGroup>();
  if (!group) return;
  group->setAlpha(1);
  auto seq = engine::tweens::sequence(world(), &gameObject());
  // Each round fades out and in within a second and ends at the alpha it began with, so the
  // restart shows no jump.
  seq->append(engine::tweens::fade(*group, 0, 0.5f)).append(engine::tweens::fade(*group, 1, 0.5f));
  seq->setLoops(-1, engine::LoopType::Restart);
  blink_ = seq;
}

void MyLoading::MyUpdate() {
  loadingUpdateTime += world().time().deltaTime;
  if (loadingUpdateTime < 0.5f) return;
  const int f = loadingAnimationFrame;
  loadingAnimationFrame = f + 1;
  if (loadingAnimationFrame >= static_cast<int>(loadingAnimation.size())) {
    loadingAnimationFrame = 0;
    placeDots(0);
  } else if (f == 0) {
    placeDots(1);
  } else if (f == 1) {
    placeDots(2);
  }
  // The surplus time is dropped, so a long frame advances one step only. Three dots give frames 0,
  // 1, 2 and 0 again.
  loadingUpdateTime = 0;
}
