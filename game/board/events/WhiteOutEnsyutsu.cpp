/*
 * Runs both fades of the full-screen image through one handle, `thisSequence`, which `_remove`
 * kills when the component is destroyed.
 */
#include "board/events/WhiteOutEnsyutsu.h"

#include "app/PopAnimation.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void WhiteOutEnsyutsu::onCreate() {
  // An image assigned beforehand is kept; otherwise the one on this object is used.
  if (!bg) bg = engine::Ref<engine::Image>(gameObject().getComponent<engine::Image>());
}

void WhiteOutEnsyutsu::init() {
  gameObject().setActive(true);
}

void WhiteOutEnsyutsu::open(engine::Color bgColor) {
  init();
  if (engine::Image* image = bg.get()) image->setColor(bgColor);
  PopAnimation::fadeIn(gameObject(), thisSequence, fadeInTime);
}

void WhiteOutEnsyutsu::close() {
  PopAnimation::fadeOut(gameObject(), thisSequence, fadeOutTime);
}

void WhiteOutEnsyutsu::_remove() {
  PopAnimation::kill(thisSequence);
}
