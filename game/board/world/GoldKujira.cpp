/*
 * Ends the pass when a leg completes with target point 0, and otherwise picks the next point.
 */
#include "board/world/GoldKujira.h"

void GoldKujira::gotoTargetPosition() {
  if (!legStep()) return;
  if (targetPointNo <= 0) {
    gameObject().setActive(false);
    return;
  }
  nextTargetPoint();
}
