#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "app/MouseEvent.h"

namespace engine {
class GameObject;
}

/// The tap rule of the board's objects (world objects and the map's marks, squares and badges),
/// which are dragged over as well as tapped: a press
/// records the wall-clock time (100-ns ticks) and the pointer; moving SCROLL_MOVE_DISTANCE or more
/// on either axis, or leaving the object, cancels it; a release within SCROLL_CLICK_MOKUHYOU_TIME
/// of the press that was not cancelled is a tap. Targets may share one press record.
class BoardTap {
 public:
  /// The press record of one or more targets: whether a press is under way, its time and pointer.
  struct Press {
    int32_t& downFlg;
    int64_t& downTime;
    glm::vec2& downXY;
  };

  /// Registers press, release, move and out on `target` (pressed brightness 1); `tapped` runs on a
  /// tap with the release. Nothing happens for a null target.
  static void listen(engine::GameObject* target, Press press, std::function<void(const MouseEvent&)> tapped);
  static void down(Press press, const MouseEvent& e, int64_t now);
  static void move(Press press, const MouseEvent& e);
  /// Clears the press; true when the release makes a tap.
  static bool up(Press press, int64_t now);
};
