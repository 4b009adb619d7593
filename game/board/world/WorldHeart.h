#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

/// A heart lying on the seabed, bobbing between 1 below and 1 above its rest height; a tap
/// collects it.
class WorldHeart : public engine::Component {
  ENGINE_COMPONENT(WorldHeart)

 public:
  /// Bob step, world units per frame, whatever the frame's length.
  float yPlus = 0.01f;
  float initPositionY = 0;
  bool positionYPlusFlg = false;
  /// 1 the heart was tapped; the press under way, its time (100-ns ticks) and pointer.
  int32_t onButtonFlg = 0;
  int32_t heartButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  /// Places the heart (local position) and records its rest height.
  void setPosition(glm::vec3 localPositionTemp);

 protected:
  /// Registers the tap.
  void onStart() override;
  void onUpdate() override;
};
