#pragma once

#include <cstdint>

#include <glm/glm.hpp>

struct MouseEvent;

/// The tap rule of things on the map that are dragged as well as tapped: a press counts as a tap
/// when it is released within 0.15 s (`SCROLL_CLICK_MOKUHYOU_TIME`), without having moved 15 stage
/// units (`SCROLL_MOVE_DISTANCE`) on either axis or left the object. Each owner keeps its own press
/// flag, press time (100-ns ticks of the wall clock) and press position.
struct TapPress {
  static void down(int32_t& flag, int64_t& downTime, glm::vec2& downXY, const MouseEvent& e);
  static void move(int32_t& flag, glm::vec2 downXY, const MouseEvent& e);
  static void out(int32_t& flag) { flag = 0; }
  /// True when the release completes a tap; the flag is cleared in any case.
  static bool up(int32_t& flag, int64_t downTime);
};
