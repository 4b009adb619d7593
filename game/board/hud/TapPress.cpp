/*
 * Tells a tap from a drag using press data the caller owns: `down` arms the flag, `move` and `out`
 * clear it, and `up` gives the verdict.
 */
#include "board/hud/TapPress.h"

#include <cmath>

#include "app/MouseEvent.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

void TapPress::down(int32_t& flag, int64_t& downTime, glm::vec2& downXY, const MouseEvent& e) {
  flag = 1;
  downTime = engine::World::current().clock().ticks();
  downXY = {e.x, e.y};
}

void TapPress::move(int32_t& flag, glm::vec2 downXY, const MouseEvent& e) {
  // Each axis is tested alone, so 14 by 14 units still passes; moving back does not re-arm the
  // flag.
  if (std::abs(e.x - downXY.x) >= StatusManager::SCROLL_MOVE_DISTANCE ||
      std::abs(e.y - downXY.y) >= StatusManager::SCROLL_MOVE_DISTANCE)
    flag = 0;
}

bool TapPress::up(int32_t& flag, int64_t downTime) {
  const bool tap =
      engine::World::current().clock().ticks() - downTime < StatusManager::SCROLL_CLICK_MOKUHYOU_TIME && flag > 0;
  flag = 0;
  return tap;
}
