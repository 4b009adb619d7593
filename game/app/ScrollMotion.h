#pragma once

#include "app/MouseEvent.h"

/// The drag, inertia and bounce of a vertically scrolled content, shared by the list components.
/// The content's local y runs from MIN_Y (top end) to MAX_Y (bottom end) and may be pulled OUTER_Y
/// past either end. Every amount is per frame, not scaled by the frame time.
class ScrollMotion {
 public:
  virtual ~ScrollMotion() = default;

  float MIN_Y = 0;
  float MAX_Y = 0;
  float OUTER_Y = 100;
  /// 0 released, 1 pressed, 3 dragging.
  int mouseDownFlg = 0;
  /// Bounce: 0 none, 1 back to the top end, 2 back to the bottom end.
  int zeroFlg = 0;
  /// The last drag step (stage units).
  float movementY = 0;
  /// The inertia or bounce step of each frame.
  float loopMovementY = 0;
  /// Finger y at the last drag step, and at the press while not yet dragging.
  float click_Y = 0;
  float def_click_Y = 0;

  /// Press, drag and release callbacks (MOUSE_DOWN, MOUSE_MOVE, MOUSE_UP and MOUSE_OUT).
  void OnTouchBegin(const MouseEvent& e);
  void OnTouchMove(const MouseEvent& e);
  void OnTouchEnd(const MouseEvent& e);

 protected:
  /// The content's local y.
  virtual float contentY() const = 0;
  virtual void setContentY(float y) = 0;
  /// Bounce start, inertia and the hard limits: one frame's step.
  void motionStep();
  /// Registers the four pointer callbacks on the object, or removes them.
  void listenTouches(engine::GameObject& obj);
  static void stopListening(engine::GameObject& obj);
};
