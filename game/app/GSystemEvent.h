#pragma once

#include <string>

#include "engine/core/MessageDispatcher.h"

/// A named application event sent through MyEventDispatcher.
struct GSystemEvent : engine::Message {
  /// An interstitial ad view or the interstitial scene was closed.
  static constexpr const char* CLOSE_INTERAD_MC = "closeiAdMC";
  static constexpr const char* COMPLETE_SHARING = "compShare";

  explicit GSystemEvent(std::string typeName) { type = std::move(typeName); }
};

/// Further event names, defined for completeness; nothing sends them.
struct MyEvent : engine::Message {
  static constexpr const char* SAMPLE_EVENT_1 = "sample1";
  static constexpr const char* SAMPLE_EVENT_2 = "sample2";
  static constexpr const char* VIEW_SCROLL_DIALOG = "callscroll";

  explicit MyEvent(std::string typeName) { type = std::move(typeName); }
};
