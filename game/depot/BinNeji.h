#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

/// One screw flying into the bottle along a quadratic curve; the remaining distance shrinks by
/// 0.82 a frame (the flight's length in seconds follows the frame rate) and the screw destroys
/// itself on arrival. It tumbles 36 degrees a frame about each axis.
class BinNeji : public engine::Component {
  ENGINE_COMPONENT(BinNeji)

 public:
  int32_t moveFlg = 0;
  glm::vec3 startPosition{0}, endPosition{0}, chukanPosition{0};
  float dis = 0, disMax = 0;

  /// Starts the flight from where the screw stands to endPosition, curving by chukanPosition
  /// (world space).
  void setPosition(glm::vec3 endPositionTemp, glm::vec3 chukanPositionTemp);

 protected:
  void onUpdate() override;
};
