/*
 * Moves an animal round its loop by counting a remaining distance down and placing it on a curve
 * from that. nextTargetPoint() sets up a leg, and onUpdate() advances it through legStep() until
 * it reports the end, which starts the next.
 */
#include "board/world/Animal.h"

#include <algorithm>

#include "board/scene/BoardTap.h"

namespace {

glm::vec3 positionOf(const std::vector<engine::Ref<engine::GameObject>>& points, int32_t index,
                     glm::vec3 fallback) {
  // The fallback keeps a missing point harmless to the loop: without an end point the leg has
  // length 0 and ends on its next step, and without a control point it is straight.
  if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return fallback;
  const engine::GameObject* g = points[static_cast<std::size_t>(index)].get();
  return g ? g->transform().position() : fallback;
}

}  // namespace

void Animal::nextTargetPoint() {
  if (endPoints.empty()) return;
  // Raised before use: from 0 the next leg uses entry 1, and with three entries 2 wraps to 0.
  targetPointNo += 1;
  if (static_cast<std::size_t>(targetPointNo) >= endPoints.size()) targetPointNo = 0;
  startPosition = transform().position();
  endPosition = positionOf(endPoints, targetPointNo, startPosition);
  chukanPosition = positionOf(chukanPoints, targetPointNo, (startPosition + endPosition) * 0.5f);
  dis = disMax = glm::distance(startPosition, endPosition);
  moveFlg = true;
  gameObject().setActive(true);
}

void Animal::onUpdate() {
  if (moveFlg) gotoTargetPosition();
}

void Animal::onStart() {
  BoardTap::listen(&gameObject(), {animalButtonDownFlg, downTime, downXY},
                   [this](const MouseEvent&) { onButtonFlg |= 1; });
}

void Animal::gotoTargetPosition() {
  if (legStep()) nextTargetPoint();
}

bool Animal::legStep() {
  dis = std::max(dis - moveSpeed, 0.0f);
  // Runs from 1 down to 0. With disMax 10 and dis 5 it is 0.5, weighting start, control and end
  // 0.25, 0.5 and 0.25.
  const float t = disMax > 0 ? dis / disMax : 0;
  if (t > 0) {
    const glm::vec3 p =
        startPosition * t * t + chukanPosition * 2.0f * t * (1 - t) + endPosition * (1 - t) * (1 - t);
    // Turn before moving, while the old position still gives a direction; a near-zero step has
    // none.
    if (glm::distance(p, transform().position()) > 1e-5f) transform().lookAt(p);
    transform().setPosition(p);
  }
  return dis < 0.1f;
}

void Animal::remapRefs(const engine::CloneMap& map) {
  for (auto& r : endPoints)
    map.remap(r);
  for (auto& r : chukanPoints)
    map.remap(r);
}
