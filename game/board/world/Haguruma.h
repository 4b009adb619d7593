#pragma once

#include "engine/core/Component.h"

/// A cog wheel of the seabed scenery: turns about one of its own axes by rotateSpeed degrees per
/// frame (not scaled by frame time).
class Haguruma : public engine::Component {
  ENGINE_COMPONENT(Haguruma)

 public:
  /// The axis: 0 x, 1 y, 2 z; any other value turns nothing.
  int rotateXYZ = 2;
  /// At least 1: positive turns; else negative.
  int rotateDirection = 0;
  /// Degrees per frame.
  float rotateSpeed = 0;

 protected:
  void onUpdate() override;
};
