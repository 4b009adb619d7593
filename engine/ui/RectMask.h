#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips the UI below its object to the object's rectangle: nothing outside is drawn or hit.
/// The clip is the rectangle's screen-aligned bounds (masks are not meant to be rotated).
class RectMask : public Component {
  ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
