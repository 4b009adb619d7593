#pragma once

#include <string>

#include "engine/core/Component.h"

/// One web-view ad slot (banner, rectangle or interstitial page). No web view exists on this
/// platform: the slot records whether it is shown and which page it would load.
class UniWebAd : public engine::Component {
  ENGINE_COMPONENT(UniWebAd)

 public:
  std::string url;
  int width = 0;
  bool shown = false;
  /// Whether a page has loaded (never without a web view).
  bool pageReady = false;

  /// Shows and starts the slot (over the target rectangle when given).
  void _start(engine::GameObject* target = nullptr);
  /// Hides and pauses it.
  void _stop();
};
