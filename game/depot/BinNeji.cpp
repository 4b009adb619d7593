/*
 * Moves a screw along a curve from its current place and destroys its object at the end.
 * setPosition records the path and activates the object; onUpdate then advances the flight once a
 * frame while moveFlg is set.
 */
#include "depot/BinNeji.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void BinNeji::setPosition(glm::vec3 endPositionTemp, glm::vec3 chukanPositionTemp) {
  // The start is read here, so the screw must already be in place before this call.
  startPosition = transform().position();
  endPosition = endPositionTemp;
  chukanPosition = chukanPositionTemp;
  dis = disMax = glm::distance(startPosition, endPosition);
  moveFlg = 1;
  gameObject().setActive(true);
}

void BinNeji::onUpdate() {
  // Per-frame steps, whatever the frame's length.
  transform().rotate({36, 36, 36});
  if (moveFlg <= 0) return;
  dis = std::max(dis * 0.82f, 0.0f);
  // t falls from 1 at the start towards 0 at the end. With disMax 10 the first frame gives 0.82,
  // and dis drops below 0.1 on the 24th. A path of zero length gives 0 and ends on its first
  // update.
  const float t = disMax > 0 ? dis / disMax : 0;
  if (t > 0)
    transform().setPosition(startPosition * t * t + chukanPosition * 2.0f * t * (1 - t) +
                            endPosition * (1 - t) * (1 - t));
  if (dis < 0.1f) {
    gameObject().setActive(false);
    moveFlg = 0;
    world().destroy(&gameObject());
  }
}
