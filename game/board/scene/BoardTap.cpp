/*
 * Tells taps from drags. down arms a press record, move and out disarm it, and up reports a tap if
 * it is still armed and recent enough. The handlers copy Press, but its members are references, so
 * the caller's fields must outlive the listeners.
 */
#include "board/scene/BoardTap.h"

#include <cmath>

#include "app/MyClickManager.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

void BoardTap::listen(engine::GameObject* target, Press press,
                      std::function<void(const MouseEvent&)> tapped) {
  if (!target) return;
  MyClickManager* cm = MyClickManager::Instance();
  engine::World* world = &target->world();
  cm->addEventListenerDownUp(
      target, [press, world](const MouseEvent& e) { down(press, e, world->clock().ticks()); },
      [press, world, tapped](const MouseEvent& e) {
        if (up(press, world->clock().ticks())) tapped(e);
      });
  cm->addEventListenerMove(target, [press](const MouseEvent& e) { move(press, e); });
  cm->addEventListenerOut(target, [press](const MouseEvent&) { press.downFlg = 0; });
  cm->setDownMeido(target, 1);
}

void BoardTap::down(Press press, const MouseEvent& e, int64_t now) {
  press.downFlg = 1;
  press.downTime = now;
  press.downXY = {e.x, e.y};
}

void BoardTap::move(Press press, const MouseEvent& e) {
  // The distance is measured from the press point, so slow drift adds up, and moving back does not
  // arm the press again.
  if (std::abs(e.x - press.downXY.x) >= StatusManager::SCROLL_MOVE_DISTANCE ||
      std::abs(e.y - press.downXY.y) >= StatusManager::SCROLL_MOVE_DISTANCE)
    press.downFlg = 0;
}

bool BoardTap::up(Press press, int64_t now) {
  // The limit is exclusive: a release exactly at it is no tap.
  const bool tap = press.downFlg > 0 && now - press.downTime < StatusManager::SCROLL_CLICK_MOKUHYOU_TIME;
  press.downFlg = 0;
  return tap;
}
