#pragma once

#include "engine/platform/Platform.h"

namespace testing_support {

/// Points the outside hosts at a closed loopback port, so nothing a test runs leaves the machine
/// (not even a name lookup); a test that serves them sets them again afterwards.
inline void keepOffline(engine::Platform& platform) {
  platform.setSetting("domain", "127.0.0.1:1");
  platform.setSetting("attribution_domain", "127.0.0.1:1");
  // The full-screen promotion would cover the title for up to 5 s of the fast headless clock.
  platform.setSetting("full_screen_promotion", "off");
  platform.setSetting("video_key_url", "https://127.0.0.1:1/api_v1/get_kestrim.php");
}

}  // namespace testing_support
