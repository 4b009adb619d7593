#pragma once

#include "app/MouseEvent.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}

/// What a depth meter reads and moves: the scroll position of its list as a share, 0 … 1.
class DepthMonitor {
 public:
  /// Scroll position as a share of the scroll distance, 0 … 1.
  virtual float getNowPercent() = 0;
  /// Puts the content at that share.
  virtual void orderDepth(float percent) = 0;

 protected:
  ~DepthMonitor() = default;
};

/// A list's depth meter: a bar that follows the scroll position inside its area, can be dragged to
/// scroll, and optional up and down buttons that step by MOVE_PERCENT. The meter's parent shares
/// the stage coordinates (the bar's local y is the finger's stage y). Owned by the list.
class DepthManager {
 public:
  static constexpr float MOVE_PERCENT = 0.05f;

  /// Measures the area and listens to drags on it.
  DepthManager(DepthMonitor* monitor, engine::GameObject* depthBar, engine::GameObject* depthEventArea);
  DepthManager(const DepthManager&) = delete;
  DepthManager& operator=(const DepthManager&) = delete;

  /// The list (MyInfiniteScroll) that owns the meter.
  DepthMonitor* myMonitor = nullptr;
  engine::Ref<engine::GameObject> myBar;
  engine::Ref<engine::GameObject> depthEventArea;
  /// Bottom and top of the area in its parent, and their difference.
  float MIN_Y = 0;
  float MAX_Y = 0;
  float DISTANCE = 0;
  engine::Ref<engine::GameObject> myUEbtn;
  engine::Ref<engine::GameObject> mySHITAbtn;
  /// The percentage shown last.
  float memento = 0;

  /// Remembers the buttons and listens to their clicks.
  void addUpDownBtn(engine::GameObject* ue_btn, engine::GameObject* shita_btn);
  /// Puts the bar at a share of the list (0 top, 1 bottom).
  void synchroDepth(float percent);
  /// Stops listening and drops every reference.
  void _remove();

  /// The up and down buttons: the list moves by MOVE_PERCENT, kept within 0 … 1.
  void _scrollUp(const MouseEvent& e);
  void _scrollDown(const MouseEvent& e);
  /// A drag on the area: the bar goes to the finger and the list follows it.
  void _barMove(const MouseEvent& e);
  /// Keeps the bar inside the area.
  void checkLimit();

 private:
  void setBarY(float y);
};
