#include "app/LoadingCoverImage.h"

#include "app/FadeManager.h"
#include "app/MyLoading.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void LoadingCoverImage::onUpdate() {
  MyLoading* l = loading.get();
  if (!l) return;
  // While the loading overlay shows its own "よみこみちゅう" over the cover, the cover's is hidden:
  // the two never show at once.
  if (auto* group = l->gameObject().getComponent<engine::CanvasGroup>()) {
    FadeManager* fade = FadeManager::InstanceIfAny();
    const engine::GameObject* overlay = FadeManager::loading();
    group->setAlpha(fade && fade->isFading() && overlay && overlay->activeInHierarchy() ? 0.0f : 1.0f);
  }
  if (isLoading) l->MyUpdate();
}

void LoadingCoverImage::StartCloseAnimation() {
  isLoading = false;
  auto* group = gameObject().getComponent<engine::CanvasGroup>();
  if (!group) {
    gameObject().setActive(false);
    return;
  }
  engine::GameObject* self = &gameObject();
  engine::tweens::fade(*group, 0, 1)->onComplete([self] { self->setActive(false); });
}
