/*
 * Moves the heart by a fixed step a frame and turns it at either height limit, while the callback
 * given to BoardTap marks it as tapped.
 */
#include "board/world/WorldHeart.h"

#include "board/scene/BoardTap.h"
#include "engine/core/Transform.h"

void WorldHeart::onStart() {
  BoardTap::listen(&gameObject(), {heartButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void WorldHeart::setPosition(glm::vec3 localPositionTemp) {
  transform().setLocalPosition(localPositionTemp);
  initPositionY = localPositionTemp.y;
}

void WorldHeart::onUpdate() {
  glm::vec3 p = transform().localPosition();
  p.y += positionYPlusFlg ? yPlus : -yPlus;
  transform().setLocalPosition(p);
  // Between the limits the direction stays as it was; as the flag starts false, the first movement
  // is downwards.
  if (p.y >= initPositionY + 1)
    positionYPlusFlg = false;
  else if (p.y <= initPositionY - 1)
    positionYPlusFlg = true;
}
