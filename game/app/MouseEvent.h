#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

/// The pointer events a control can listen to.
enum class MouseEventType {
  MOUSE_DOWN = 1,
  MOUSE_UP = 2,
  MOUSE_MOVE = 3,
  MOUSE_OVER = 4,
  MOUSE_OUT = 5,
  CLICK = 6
};

/// One delivery to a control, made fresh for each callback. Coordinates are stage units with the
/// origin at the screen centre and y up.
struct MouseEvent {
  /// Left 0 by the dispatch; read tags with MyClickManager::getKey / getKeySUB.
  std::int32_t key = 0;
  std::int32_t sub = 0;
  float x = 0;
  float y = 0;
  /// The registered object (both hold the same one).
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> currentTarget;
};
