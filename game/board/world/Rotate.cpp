/*
 * Scales the turn by frame time: 0.02 s gives 0.9 degrees.
 */
#include "board/world/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void Rotate::onUpdate() {
  transform().rotate({0, DEGREES_PER_SECOND * world().time().deltaTime, 0}, engine::Space::World);
}
