/*
 * Applies a fixed turn each frame, then reads the angle back. Below 180 it is tested against zMax
 * and above 180 against zMin: with zMax 5, 5.01 becomes 5 and 354.99 becomes 355.
 */
#include "board/world/Kaisou.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Kaisou::onStart() {
  zMin = 360 - zMax;
}

void Kaisou::onUpdate() {
  engine::Transform* t = &transform();
  if (!t) return;
  t->rotate({0, 0, rotationZPlusFlg ? zPlus : -zPlus});
  glm::vec3 e = t->localEulerAngles();
  if (e.z < 180 && e.z >= zMax) {
    e.z = zMax;
    t->setLocalEulerAngles(e);
    rotationZPlusFlg = false;
  } else if (e.z > 180 && e.z <= zMin) {
    e.z = zMin;
    t->setLocalEulerAngles(e);
    rotationZPlusFlg = true;
  }
}
