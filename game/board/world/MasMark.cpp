/*
 * Bobs and spins a mark while it is shown and records taps on it as a bit for others to read. The
 * tap registration is made once at start and outlives hiding; the sequence is rebuilt at every
 * enabling.
 */
#include "board/world/MasMark.h"

#include "app/MyClickManager.h"
#include "board/scene/BoardTap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void MasMark::onStart() {
  // The mark's own fields serve as the working state of the tap detection. The callback sets bit 1
  // and nothing here clears it.
  BoardTap::listen(&gameObject(), {masMarkButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void MasMark::onEnable() {
  // Both legs assume a start at 2, but a stopped bob may have left the mark lower.
  transform().setLocalY(2);
  _remove();
  upDownSequence = engine::tweens::sequence(world(), &gameObject());
  upDownSequence->append(engine::tweens::moveLocalY(transform(), 1, 1));
  upDownSequence->append(engine::tweens::moveLocalY(transform(), 2, 1));
  upDownSequence->setLoops(-1);
}

// 4 degrees a frame, whatever the frame's length.
void MasMark::onUpdate() {
  transform().rotate({0, 4, 0}, engine::Space::Self);
}

void MasMark::onDestroy() {
  _remove();
  // The marks of every throw come and go: their registrations go with them.
  if (MyClickManager* cm = MyClickManager::InstanceIfAny()) cm->removeEventListener(&gameObject());
}

void MasMark::_remove() {
  if (upDownSequence) upDownSequence->kill();
  upDownSequence.reset();
}
