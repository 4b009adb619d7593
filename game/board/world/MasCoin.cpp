/*
 * Remembers the height the model was placed at, then bobs it around that height with a sequence
 * rebuilt at every enabling.
 */
#include "board/world/MasCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void MasCoin::onCreate() {
  initY = transform().localPosition().y;
}

void MasCoin::onEnable() {
  // Hiding can stop the bob halfway, for example at initY - 0.3; without this reset the first leg
  // would start from there.
  transform().setLocalY(initY);
  _remove();
  upDownSequence = engine::tweens::sequence(world(), &gameObject());
  upDownSequence->append(engine::tweens::moveLocalY(transform(), initY - 0.5f, 1));
  upDownSequence->append(engine::tweens::moveLocalY(transform(), initY, 1));
  upDownSequence->setLoops(-1);
}

// 4 degrees a frame, whatever the frame's length.
void MasCoin::onUpdate() {
  transform().rotate({0, 4, 0}, engine::Space::Self);
}

void MasCoin::_remove() {
  if (upDownSequence) upDownSequence->kill();
  upDownSequence.reset();
}
