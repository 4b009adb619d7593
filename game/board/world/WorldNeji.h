#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

/// A screw lying on the seabed, tumbling 4 degrees a frame about its x and y axes; a tap collects it.
class WorldNeji : public engine::Component {
  ENGINE_COMPONENT(WorldNeji)

 public:
  /// 1 the screw was tapped.
  int32_t onButtonFlg = 0;

  /// Places the screw (local position).
  void setPosition(glm::vec3 localPositionTemp) { transform().setLocalPosition(localPositionTemp); }

 protected:
  void onUpdate() override { transform().rotate({4, 4, 0}, engine::Space::Self); }
};
