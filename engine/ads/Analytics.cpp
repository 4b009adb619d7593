/*
 * Logs each non-empty event name and appends it to an in-memory list, whether or not initialize
 * ran.
 */
#include "engine/ads/Analytics.h"

#include "engine/core/Log.h"

namespace engine {

void Analytics::initialize() {
  Log::info("analytics: initialised");
  initialized_ = true;
}

void Analytics::customEvent(const std::string& eventName) {
  if (eventName.empty()) return;
  Log::info("analytics event: ", eventName);
  sent_.push_back(eventName);
}

}  // namespace engine
