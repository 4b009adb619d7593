/*
 * Exercises the Platform module of a World: which addresses openUrl accepts, when the advertising
 * id is delivered and how a locale becomes a language name. Settings are put in with setSetting
 * and results read back from return values, callbacks, openedUrls and the captured log.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

TEST(PlatformTest, OnlyHttpAndHttpsAddressesReachTheBrowser) {
  engine::Log::setCapture(true);
  engine::Log::clearCaptured();
  engine::World world;
  engine::Platform& platform = world.module<engine::Platform>();
  platform.setHeadless(true);
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://ads.example/click?a=1&b=2;c", true},
      {"http://127.0.0.1:8080/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"http://a.example/ x", false},
      {"http://a.example/\nx", false},
      {"-http://a.example/", false},
      {"http://$(reboot)/", false},
      {"HTTP://a.example/", false},
      {"http://user@a.example/", false},
      {"http://a.example/\"x", false},
      {"http://a.example/\\x", false},
      {"http://a.example/\x7f", false},
      {"", false},
      {"http://a.example/" + std::string(engine::Platform::kMaxUrlBytes - 17, 'a'), true},
      {"http://a.example/" + std::string(engine::Platform::kMaxUrlBytes - 16, 'a'), false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(platform.openUrl(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  // Compares order as well as content, and shows that refused addresses leave no entry.
  EXPECT_EQ(platform.openedUrls(), expected);
  // Each refusal is logged, the address cut short and escaped.
  int refusals = 0;
  for (const std::string& e : engine::Log::captured()) {
    if (e.find("refused to open address") == std::string::npos) continue;
    ++refusals;
    EXPECT_LT(e.size(), 400u) << e;
    EXPECT_EQ(e.find('\n'), std::string::npos) << e;
  }
  // 17 cases less the 3 accepted ones, with one message for each refusal, the empty address
  // included.
  EXPECT_EQ(refusals, 14);
  engine::Log::setCapture(false);
}

TEST(PlatformTest, TheAdvertisingIdArrivesInALaterFrame) {
  engine::World world;
  engine::Platform& platform = world.module<engine::Platform>();
  platform.setSetting("ad_id", "id-1");
  std::string got;
  // The callback writes to `got` by reference in a later frame, so `got` must outlive the request.
  platform.requestAdvertisingId([&](const std::string& id, bool, const std::string&) { got = id; });
  EXPECT_EQ(got, "") << "never inside the call";
  world.frame(1.0f / 60);
  EXPECT_EQ(got, "id-1");

  platform.setSetting("ad_id", "");
  // A marker instead of an empty string, so that an answer with an empty id would be noticed.
  got = "none";
  platform.requestAdvertisingId([&](const std::string& id, bool, const std::string&) { got = id; });
  for (int i = 0; i < 10; ++i)
    world.frame(1.0f / 60);
  EXPECT_EQ(got, "none") << "an empty setting never answers";
}

TEST(PlatformTest, LanguageNameFromTheLocaleSetting) {
  engine::World world;
  engine::Platform& platform = world.module<engine::Platform>();
  platform.setSetting("lang", "ja_JP.UTF-8");
  EXPECT_EQ(platform.language(), "Japanese");
  // Changed after a first query, so the name must follow the current setting and not a remembered
  // one.
  platform.setSetting("lang", "en_GB.UTF-8");
  EXPECT_EQ(platform.language(), "English");
}

}  // namespace
