#pragma once

#include "engine/core/Component.h"

/// Sets the shadow bias of the light on the same object.
class LightImprove : public engine::Component {
  ENGINE_COMPONENT(LightImprove)

 public:
  float setBias = -1;

 protected:
  void onStart() override;
};
