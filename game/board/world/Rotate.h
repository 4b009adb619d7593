#pragma once

#include "engine/core/Component.h"

/// A spinning prop: turns about the world vertical at 45 degrees per second of scaled frame time.
class Rotate : public engine::Component {
  ENGINE_COMPONENT(Rotate)

 public:
  static constexpr float DEGREES_PER_SECOND = 45;

 protected:
  void onUpdate() override;
};
