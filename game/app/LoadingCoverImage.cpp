#include "app/LoadingCoverImage.h"

#include "app/MyLoading.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void LoadingCoverImage::onUpdate() {
  if (!isLoading) return;
  if (MyLoading* l = loading.get()) l->MyUpdate();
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
