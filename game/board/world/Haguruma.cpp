/*
 * Adds one signed step to a single axis each frame; an axis outside 0 to 2 is refused before it
 * can index the vector.
 */
#include "board/world/Haguruma.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Haguruma::onUpdate() {
  engine::Transform* t = &transform();
  if (!t || rotateXYZ < 0 || rotateXYZ > 2) return;
  glm::vec3 turn(0);
  turn[rotateXYZ] = rotateDirection >= 1 ? rotateSpeed : -rotateSpeed;
  t->rotate(turn);
}
