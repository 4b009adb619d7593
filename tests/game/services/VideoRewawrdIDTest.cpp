/*
 * Covers the key list from its text form to its download over TLS. The parser is tested alone on
 * small bodies, then the whole path runs against a loopback server, once with the server's
 * certificate trusted and once without. The requests need real time as well as frames, so the
 * tests wait with framesUntil.
 */
#include "services/VideoRewawrdID.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/LoopbackServer.h"
#include "support/NetWait.h"
#include "support/TempDir.h"

namespace {

using Dict = std::map<std::string, std::string>;

// CR and LF are removed first, then the text is cut at each & and each piece at its first =. So
// "kes\r\ntrim_and=ab\rc\n&x=1\r\n" becomes "kestrim_and=abc&x=1" and gives two entries. A body
// with no usable piece gives nullopt rather than an empty map.
TEST(VideoRewawrdIDTest, KeyListPieces) {
  struct Case {
    const char* what;
    std::string body;
    std::optional<Dict> dict;
  };
  const Case cases[] = {
      {"a key and an undefined one", "kestrim_and=abc123&other=undefined", Dict{{"kestrim_and", "abc123"}, {"other", ""}}},
      {"CR and LF anywhere are dropped", "kes\r\ntrim_and=ab\rc\n&x=1\r\n", Dict{{"kestrim_and", "abc"}, {"x", "1"}}},
      {"a piece without = is skipped", "junk&kestrim_and=k", Dict{{"kestrim_and", "k"}}},
      {"a repeated key keeps its first value", "kestrim_and=first&kestrim_and=second", Dict{{"kestrim_and", "first"}}},
      {"the value keeps later =", "kestrim_and=a=b", Dict{{"kestrim_and", "a=b"}}},
      {"nothing usable", "junk&&\r\n", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VideoRewawrdID::parse(c.body), c.dict) << c.what;
}

TEST(VideoRewawrdIDTest, FetchedOverTlsRetriedAndNeverLogged) {
  TestCertificate cert;
  testing_support::TempDir dir;
  testing_support::writeBytes(dir.file("ca.pem"), cert.pem());
  LoopbackServer server(cert);
  // The first request finds 1 and gets the 500, and the second finds 0 and gets the keys. It is
  // atomic because the handler runs on the server's thread.
  std::atomic<int> failuresLeft{1};
  std::string query;
  server.http().Get("/api_v1/get_kestrim.php", [&](const httplib::Request& req, httplib::Response& res) {
    ++server.hits;
    query = "app_id=" + req.get_param_value("app_id") + "&os=" + req.get_param_value("os") +
            "&lang=" + req.get_param_value("lang");
    if (failuresLeft-- > 0) {
      res.status = 500;
      return;
    }
    res.set_content("kestrim_and=SECRETKEY42\r\n&spare=undefined&junk", "text/plain");
  });
  server.start();

  engine::Log::setCapture(true);
  engine::Log::setEnabled(true);
  engine::Log::clearCaptured();
  {
    engine::World world;
    engine::Platform& platform = world.module<engine::Platform>();
    platform.setSetting("video_key_url", "https://" + server.host() + "/api_v1/get_kestrim.php");
    // The loopback certificate is accepted only because this file names it. The next test leaves
    // the setting out and gets no keys.
    platform.setSetting("ca_file", dir.file("ca.pem"));
    platform.setSetting("lang", "ja_JP.UTF-8");
    VideoRewawrdID* ids = VideoRewawrdID::Instance();
    ids->errtimeout = 0.2f;
    ASSERT_TRUE(framesUntil(world, [&] { return ids->isCompleted(); }));
    EXPECT_EQ(server.hits, 2) << "the 500 is retried";
    EXPECT_EQ(query, "app_id=174&os=1&lang=Japanese");
    EXPECT_EQ(ids->getValue("kestrim_and"), "SECRETKEY42");
    EXPECT_EQ(ids->getValue("spare"), "");
    EXPECT_EQ(ids->getValue("absent"), "");
    // These two lines prove that the capture was working, so the missing key value below is not
    // just the result of an empty log.
    EXPECT_TRUE(engine::Log::capturedContains("500 err"));
    EXPECT_TRUE(engine::Log::capturedContains("RewardID key:kestrim_and"));
    EXPECT_FALSE(engine::Log::capturedContains("SECRETKEY42")) << "no key value in the log";
  }
  // The log switches are static and outlive the test, so they are put back for the tests that
  // follow.
  engine::Log::setEnabled(false);
  engine::Log::setCapture(false);
}

TEST(VideoRewawrdIDTest, AnUntrustedCertificateGetsNoKeys) {
  TestCertificate cert;
  LoopbackServer server(cert);
  server.http().Get("/api_v1/get_kestrim.php", [&](const httplib::Request&, httplib::Response& res) {
    ++server.hits;
    res.set_content("kestrim_and=K", "text/plain");
  });
  server.start();
  engine::World world;
  world.module<engine::Platform>().setSetting("video_key_url",
                                              "https://" + server.host() + "/api_v1/get_kestrim.php");
  VideoRewawrdID* ids = VideoRewawrdID::Instance();
  ids->errtimeout = 0.1f;
  // One second of game time gives ten times the retry pause, and the wait after it adds half a
  // real second for a request to arrive.
  for (int i = 0; i < 60; ++i)
    world.frame(1.0f / 60);
  framesUntil(world, [] { return false; }, 0.5);
  EXPECT_FALSE(ids->isCompleted());
  EXPECT_EQ(server.hits, 0) << "the handshake fails before any request is sent";
}

}  // namespace
