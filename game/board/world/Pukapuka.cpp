/*
 * Moves an object between two heights around the local y recorded in onStart, clamping at each
 * limit and reversing there, so a large step cannot overshoot.
 */
#include "board/world/Pukapuka.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Pukapuka::onStart() {
  yInit = transform().localPosition().y;
}

void Pukapuka::onUpdate() {
  engine::Transform* t = &transform();
  if (!t) return;
  float y = t->localPosition().y + (positionYPlusFlg ? yPlus : -yPlus);
  if (y >= yInit + yMax) {
    y = yInit + yMax;
    positionYPlusFlg = false;
  } else if (y <= yInit + yMin) {
    y = yInit + yMin;
    positionYPlusFlg = true;
  }
  t->setLocalY(y);
}
