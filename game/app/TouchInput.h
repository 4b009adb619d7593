#pragma once

#include <glm/glm.hpp>

#include "app/Singleton.h"
#include "engine/core/Event.h"

/// What the first touch does this frame.
enum class TouchState { None = 0, Started = 1, Moved = 2, Ended = 3 };

/// The first touch as the dispatch sees it: screen pixels with the origin at the bottom left.
struct TouchInfo {
  glm::vec2 screenPoint{0};
  /// Movement since the previous event.
  glm::vec2 deltaScreenPoint{0};

  /// The screen values divided by the screen's width and height.
  glm::vec2 viewportPoint() const;
  glm::vec2 deltaViewportPoint() const;
};

/// Turns the first touch (the mouse in a window) into Started, Moved and Ended events, once per
/// frame in its per-frame step. A finger held still raises Moved every frame.
class TouchInput : public Singleton<TouchInput> {
  ENGINE_COMPONENT(TouchInput)

 public:
  TouchInput() = default;
  TouchInput(const TouchInput&) = delete;

  /// The shared record handed to every subscriber.
  TouchInfo info;
  engine::Event<const TouchInfo&> Started;
  engine::Event<const TouchInfo&> Moved;
  engine::Event<const TouchInfo&> Ended;

  /// The first touch's phase this frame.
  TouchState State() const;
  /// The first touch's position in pixels (y from the bottom); (0, 0) without a touch.
  glm::vec2 Position() const;

 protected:
  void onCreate() override { keepOnlyInstance(); }
  void onUpdate() override;
};
