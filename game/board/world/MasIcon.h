#pragma once

#include "engine/core/Component.h"

/// An icon over a square that turns about its vertical axis to face the main camera each frame.
class MasIcon : public engine::Component {
  ENGINE_COMPONENT(MasIcon)

 protected:
  void onUpdate() override;
};
