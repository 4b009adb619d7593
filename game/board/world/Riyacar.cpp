/*
 * Spins the wheel about its own x axis; an empty reference is skipped.
 */
#include "board/world/Riyacar.h"

#include "engine/core/Transform.h"

void Riyacar::onUpdate() {
  if (engine::GameObject* wheel = syarin.get()) wheel->transform().rotate({8, 0, 0}, engine::Space::Self);
}
