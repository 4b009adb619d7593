#pragma once

#include <cstdint>

#include "engine/core/Component.h"

/// The tutorial's view; the board shows or hides it. While its opening sequence runs the board
/// counts as busy.
class Tutorial : public engine::Component {
  ENGINE_COMPONENT(Tutorial)

 public:
  /// State of the opening sequence; 0 idle.
  int32_t tutorialOpeningEvent = 0;
  /// State of the station-unlock step machine; 0 idle.
  int32_t tutorialStationKaihouEvent = 0;
};
