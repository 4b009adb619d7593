/*
 * Registers the lid's sound under the name the animation event uses, and caches the animator that
 * MokuhyouBox::setState drives through this component.
 */
#include "board/world/MokuhyouBoxFuta.h"

#include "app/SoundManager.h"
#include "engine/anim/Animator.h"

void MokuhyouBoxFuta::onCreate() {
  registerMethod("futaOpen", [this] { futaOpen(); });
  if (auto* a = gameObject().getComponent<engine::Animator>()) {
    animator = engine::Ref<engine::Animator>(a);
    a->setSpeed(1);
  }
}

void MokuhyouBoxFuta::futaOpen() {
  SoundManager::Instance()->playSE("宝箱を開ける音");
}
