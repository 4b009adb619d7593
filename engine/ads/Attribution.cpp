/*
 * Keeps two flags in order: connect succeeds only after start has accepted a non-empty key, and a
 * later refused start changes neither.
 */
#include "engine/ads/Attribution.h"

#include "engine/core/Log.h"

namespace engine {

bool Attribution::start(const std::string& apiKey) {
  if (apiKey.empty()) {
    Log::warning("attribution: no API key, the SDK stays off");
    return false;
  }
  started_ = true;
  Log::info("attribution: instance made");
  return true;
}

bool Attribution::connect() {
  if (!started_) return false;
  connected_ = true;
  Log::info("attribution: connected");
  return true;
}

}  // namespace engine
