/*
 * Each frame the angle is read back from the transform and a step is sized from it. Passing an end
 * clamps the angle and flips the direction for the next frame.
 */
#include "board/world/Furiko.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void Furiko::onStart() {
  xyzMin = 360 - xyzMax;
}

void Furiko::onUpdate() {
  engine::Transform* t = &transform();
  if (!t) return;
  const int axis = xyzFlg == 0 ? 0 : xyzFlg == 1 ? 1 : 2;
  const float a = t->localEulerAngles()[axis];
  const float folded = a > 180 ? 360 - a : a;
  // With the defaults the step is 5 at the centre, about 2.6 at 35 degrees and 0.24 at 70, so it
  // still moves at an end.
  float step = xyzPlusMax * (1 - folded / xyzMax / yureguai);
  if (!rotationXYZPlusFlg) step = -step;
  glm::vec3 turn(0);
  turn[axis] = step;
  t->rotate(turn);
  glm::vec3 e = t->localEulerAngles();
  if (e[axis] < 180 && e[axis] >= xyzMax) {
    e[axis] = xyzMax;
    t->setLocalEulerAngles(e);
    rotationXYZPlusFlg = false;
  } else if (e[axis] > 180 && e[axis] <= xyzMin) {
    e[axis] = xyzMin;
    t->setLocalEulerAngles(e);
    rotationXYZPlusFlg = true;
  }
}
