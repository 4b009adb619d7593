#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace engine {

/// Phase of a touch in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse, which is finger 0). Positions are pixels with y = 0 at the BOTTOM.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
};

/// Touches and the wheel, built each frame from the pointer events the platform (or a script)
/// reported since the last frame. A press and release within one frame show as Began, then Ended
/// the next frame.
class Input : public WorldModule {
 public:
  explicit Input(World& world) : world_(world) {}

  // Events from the platform, pixels with y counted from the TOP (as windows report them).
  void pointerDown(int finger, glm::vec2 pixelTopDown);
  void pointerMove(int finger, glm::vec2 pixelTopDown);
  void pointerUp(int finger, glm::vec2 pixelTopDown);
  void cancelAll();
  void wheel(float delta) { pendingWheel_ += delta; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  const std::vector<Touch>& touches() const { return touches_; }
  /// Wheel movement this frame (positive: away from the user).
  float wheelDelta() const { return wheel_; }
  /// Whether finger 0 (the mouse) is down, went down or came up this frame.
  bool primaryHeld() const;
  bool primaryPressed() const;
  bool primaryReleased() const;

  void frameStart(World& world) override;

 private:
  struct Event {
    enum Kind { Down, Move, Up } kind;
    int finger;
    glm::vec2 pos;  // y from the bottom
  };
  struct Finger {
    int id;
    glm::vec2 pos;
    glm::vec2 lastPos;
    bool down;   // held after this frame's events
    bool began;  // pressed this frame
    bool ended;  // released this frame
  };
  glm::vec2 flip(glm::vec2 p) const;

  World& world_;
  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  float pendingWheel_ = 0;
  float wheel_ = 0;
};

}  // namespace engine
