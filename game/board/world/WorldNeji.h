#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

/// A screw lying on the seabed, tumbling 4 degrees a frame about its x and y axes; a tap collects it.
class WorldNeji : public engine::Component {
  ENGINE_COMPONENT(WorldNeji)

 public:
  /// 1 the screw was tapped; the press under way, its time (100-ns ticks) and pointer.
  int32_t onButtonFlg = 0;
  int32_t heartButtonDownFlg = 0;
  int64_t downTime = 0;
  glm::vec2 downXY{0};

  /// Places the screw (local position).
  void setPosition(glm::vec3 localPositionTemp) { transform().setLocalPosition(localPositionTemp); }

 protected:
  /// Registers the tap.
  void onStart() override;
  void onUpdate() override { transform().rotate({4, 4, 0}, engine::Space::Self); }
};
