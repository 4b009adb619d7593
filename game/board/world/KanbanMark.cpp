/*
 * Enabling starts a fresh endless bobbing sequence, and disabling or destroying the object ends
 * it; the spin runs separately in onUpdate.
 */
#include "board/world/KanbanMark.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void KanbanMark::onEnable() {
  // A killed sequence can leave the mark anywhere between 4.5 and 5, so the height is reset before
  // the new one starts.
  transform().setLocalY(5);
  _remove();
  upDownSequence = engine::tweens::sequence(world(), &gameObject());
  upDownSequence->append(engine::tweens::moveLocalY(transform(), 4.5f, 1));
  upDownSequence->append(engine::tweens::moveLocalY(transform(), 5, 1));
  upDownSequence->setLoops(-1);
}

// 4 degrees a frame, whatever the frame's length.
void KanbanMark::onUpdate() {
  transform().rotate({0, 4, 0}, engine::Space::Self);
}

void KanbanMark::_remove() {
  if (upDownSequence) upDownSequence->kill();
  upDownSequence.reset();
}
