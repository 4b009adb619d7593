/*
 * Turns pointer events into drag steps and, after release, into inertia or a bounce back inside
 * the range. The touch callbacks move the content directly and leave a speed in loopMovementY;
 * motionStep, run once a frame, spends that speed only while mouseDownFlg is 0.
 */
#include "app/ScrollMotion.h"

#include <algorithm>
#include <cmath>

#include "app/MyClickManager.h"

void ScrollMotion::OnTouchBegin(const MouseEvent& e) {
  if (mouseDownFlg == 1) return;
  movementY = loopMovementY = 0;
  zeroFlg = 0;
  mouseDownFlg = 1;
  click_Y = def_click_Y = e.y;
}

void ScrollMotion::OnTouchMove(const MouseEvent& e) {
  if (mouseDownFlg == 0) return;
  if (mouseDownFlg == 1) {
    // Travel up to 10.9 still counts as a press. click_Y keeps the press position meanwhile, so
    // the first drag step covers the whole distance.
    if (std::trunc(std::fabs(def_click_Y - e.y)) <= 10) return;
    mouseDownFlg = 3;
  }
  movementY = click_Y - e.y;
  float y = contentY() - movementY;
  click_Y = def_click_Y = e.y;
  if (y > MAX_Y + OUTER_Y) {
    y = MAX_Y + OUTER_Y;
    loopMovementY = 0;
  } else if (y < MIN_Y - OUTER_Y) {
    y = MIN_Y - OUTER_Y;
    loopMovementY = 0;
  } else if (zeroFlg == 0) {
    // The release speed is half the last step.
    loopMovementY = -0.5f * movementY;
  }
  setContentY(y);
}

void ScrollMotion::OnTouchEnd(const MouseEvent&) {
  mouseDownFlg = 0;
}

void ScrollMotion::motionStep() {
  float y = contentY();
  if (mouseDownFlg == 0 && zeroFlg == 0) {
    if (y < MIN_Y) {
      // From 80 units out the speed is 10, damped to 9.2 in this same frame, so y moves from -80
      // to -70.8 when MIN_Y is 0.
      loopMovementY = (MIN_Y - y) * 0.125f;
      zeroFlg = 1;
    }
    if (y > MAX_Y) {
      loopMovementY = (MAX_Y - y) * 0.125f;
      zeroFlg = 2;
    }
  }
  if (loopMovementY != 0 && mouseDownFlg == 0) {
    loopMovementY *= 0.92f;
    if (std::trunc(movementY) == 0) {
      zeroFlg = 0;
      movementY = 0;
    }
    if (loopMovementY > -0.2f && loopMovementY < 0.2f) {
      loopMovementY = 0;
      zeroFlg = 0;
    }
    y += loopMovementY;
    if (zeroFlg == 1 && y >= MIN_Y) {
      y = MIN_Y;
      loopMovementY = 0;
      zeroFlg = 0;
    } else if (zeroFlg == 2 && y <= MAX_Y) {
      y = MAX_Y;
      loopMovementY = 0;
      zeroFlg = 0;
    }
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, even when MAX_Y lies far under MIN_Y.
  setContentY(std::clamp(y, MIN_Y - OUTER_Y, std::max(MIN_Y - OUTER_Y, MAX_Y + OUTER_Y)));
}

void ScrollMotion::listenTouches(engine::GameObject& obj) {
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListener(MouseEventType::MOUSE_DOWN, &obj, [this](const MouseEvent& e) { OnTouchBegin(e); });
  cm->addEventListener(MouseEventType::MOUSE_MOVE, &obj, [this](const MouseEvent& e) { OnTouchMove(e); });
  cm->addEventListener(MouseEventType::MOUSE_UP, &obj, [this](const MouseEvent& e) { OnTouchEnd(e); });
  cm->addEventListener(MouseEventType::MOUSE_OUT, &obj, [this](const MouseEvent& e) { OnTouchEnd(e); });
}

void ScrollMotion::stopListening(engine::GameObject& obj) {
  if (MyClickManager* cm = MyClickManager::InstanceIfAny()) cm->removeEventListener(&obj);
}
