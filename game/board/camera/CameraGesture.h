#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
}

/// The one- and two-finger gesture recogniser of the camera rigs. It reads the engine's touches
/// directly (pixels, y from the bottom) and hands the rig a drag delta (previous minus current
/// position) or a pinch (new and old finger distance). Each finger list holds at most two points
/// within a frame and the last point between frames.
class CameraGesture {
 public:
  /// What the fingers are doing.
  enum class State { Default = 0, Swipe = 1, Pinch = 2 };
  using DragRule = std::function<void(glm::vec2 delta)>;
  using PinchRule = std::function<void(float newDistance, float oldDistance)>;

  /// Recent positions of finger 0 (list 0) and finger 1 (list 1).
  std::array<std::vector<glm::vec2>, 2> touchPosition;
  State nowState = State::Default;

  /// Empty finger lists with room for a frame's points.
  CameraGesture();

  /// One frame of the whole recogniser: one finger drags, two fingers pinch; no touch or three and
  /// more do nothing.
  void update(const engine::Input& input, const DragRule& drag, const PinchRule& pinch);
  /// The one-finger part. True when touch 0 ended this frame (the state is then Default).
  bool oneFinger(const engine::Input& input, const DragRule& drag);
  /// The two-finger part: a new second finger resets, a moving second finger may pinch, and lifting
  /// either finger hands the drag to the other.
  void twoFingers(const engine::Input& input, const PinchRule& pinch);
  /// Only the hand-over of the two-finger part (a lifted finger leaves a drag of the other).
  void twoFingerEnds(const engine::Input& input);

 private:
  static void restart(std::vector<glm::vec2>& list, glm::vec2 point);
  static void dropOldest(std::vector<glm::vec2>& list);
  void classify(glm::vec2 d0, glm::vec2 d1);
};
