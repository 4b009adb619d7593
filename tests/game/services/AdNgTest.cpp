/*
 * Checks how AD_NG turns a text answer into its list, keeps that list in Prefs between launches
 * and goes on asking until a usable answer comes. Downloads run against a loopback server that the
 * fixture puts in place of the game's domain, while the test pumps world frames until a condition
 * holds. The last tests cover the Prefs file underneath: escaping, type mismatches and damaged
 * lines.
 */
#include "services/AD_NG.h"

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/LoopbackServer.h"
#include "support/NetWait.h"
#include "support/TempDir.h"

namespace {

using List = std::vector<std::string>;

// The whole body is trimmed once, then split, so only the outer blanks go: "  x \r\n y  " gives "x
// " and " y". An empty entry in the middle keeps its place. A body with nothing left after
// trimming yields nullopt, not an empty list, which lets it count as a failed download.
TEST(AdNgTest, AnswersSplitAtCrLfAfterTrimming) {
  struct Case {
    const char* what;
    std::string body;
    std::optional<List> entries;
  };
  const Case cases[] = {
      {"three lines, the middle one empty", "a.example\r\n\r\nb.example", List{"a.example", "", "b.example"}},
      {"a trailing break is trimmed first", "a.example\r\nb.example\r\n", List{"a.example", "b.example"}},
      {"blanks and breaks only", " \r\n\t\r\n ", std::nullopt},
      {"no answer at all", "", std::nullopt},
      {"LF alone does not split", "a.example\nb.example", List{"a.example\nb.example"}},
      {"entries keep their inner blanks", "  x \r\n y  ", List{"x ", " y"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AD_NG::parseAnswer(c.body), c.entries) << c.what;
}

// The request handler reads status, answer and holdSeconds anew for each request, so a test can
// change the server's behaviour while a component keeps asking. The temporary folder is declared
// before the world and therefore outlives it.
class AdNgDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.module<engine::Platform>().setDataDir(dir.path());
    server.http().Get("/api_v1/ad_ng_list.php", [this](const httplib::Request& req, httplib::Response& res) {
      ++server.hits;
      lang = req.get_param_value("lang");
      if (holdSeconds > 0) server.hold(holdSeconds);
      res.status = status;
      res.set_content(answer, "text/plain");
    });
    server.start();
    savedDomain = MainEngine::domain;
    // The domain is static and shared by all tests in the process, so TearDown has to put the old
    // one back.
    MainEngine::domain = server.host();
  }
  void TearDown() override {
    // The handler captures this fixture, so the server stops before the fixture's members go.
    server.stop();
    MainEngine::domain = savedDomain;
  }
  AD_NG* make() {
    engine::GameObject* object = world.createObject("AD_NG");
    AD_NG* ng = object->addComponent<AD_NG>();
    return ng;
  }

  testing_support::TempDir dir;
  engine::World world;
  LoopbackServer server;
  std::string savedDomain;
  std::atomic<int> status{200};
  std::string answer;
  std::string lang;
  std::atomic<double> holdSeconds{0};
};

TEST_F(AdNgDownloadTest, ADownloadRewritesTheCacheAndAShorterListShrinksIt) {
  engine::Prefs& prefs = world.module<engine::Prefs>();
  // Keys count from 1 and the list keeps an empty entry at index 0, so a stored length of 3 gives
  // four entries.
  prefs.setInt("ng_list_length", 3);
  for (int i = 1; i <= 3; ++i)
    prefs.setString("ng_list" + std::to_string(i), "old" + std::to_string(i));
  answer = "ads.example/jump\r\n\r\nevil.example\r\n";
  AD_NG* ng = make();
  EXPECT_EQ(ng->list, (List{"", "old1", "old2", "old3"})) << "the cache is read when it is made";
  ASSERT_TRUE(framesUntil(world, [&] { return ng->isComplete; }));
  EXPECT_EQ(ng->list, (List{"", "ads.example/jump", "", "evil.example"}));
  EXPECT_EQ(lang, world.module<engine::Platform>().language());

  // The next launch reads the shorter list; the old fourth key is never read.
  answer = "one.example";
  // The stored length is 3 by now, so reading must stop before this key. The save matters because
  // the next world shares only the folder with this one.
  prefs.setString("ng_list4", "stale");
  ASSERT_TRUE(prefs.save());
  engine::World next;
  next.module<engine::Platform>().setDataDir(dir.path());
  AD_NG* again = next.createObject("AD_NG")->addComponent<AD_NG>();
  EXPECT_EQ(again->list, (List{"", "ads.example/jump", "", "evil.example"}));
  ASSERT_TRUE(framesUntil(next, [&] { return again->isComplete; }));
  EXPECT_EQ(again->list, (List{"", "one.example"}));
  // Nothing here saves the second world's Prefs, so a length of 1 in a third world shows that the
  // download wrote the file itself.
  engine::World third;
  third.module<engine::Platform>().setDataDir(dir.path());
  EXPECT_EQ(third.module<engine::Prefs>().getInt("ng_list_length"), 1);
}

TEST_F(AdNgDownloadTest, FailuresAreRetriedUntilOneSucceeds) {
  struct Case {
    const char* what;
    int status;
    std::string answer;
    double hold;
  };
  const Case cases[] = {
      {"an error status", 404, "x.example", 0},
      {"an empty answer", 200, " \r\n ", 0},
      {"a silent host (time-out)", 200, "x.example", 3},
      {"an oversized answer", 200, std::string(70 * 1024, 'x'), 0},
  };
  // Each case must fail at least twice, then the same component has to recover once the server
  // answers properly.
  for (const Case& c : cases) {
    status = c.status;
    answer = c.answer;
    holdSeconds = c.hold;
    server.hits = 0;
    // Made on an inactive object: the creation step waits for the limits.
    engine::GameObject* object = world.createObject("AD_NG");
    object->setActive(false);
    AD_NG* ng = object->addComponent<AD_NG>();
    // The 0.3 s limit lies far below the 3 s hold of the silent host, and the short retry gap
    // keeps the test quick.
    ng->timeoutSeconds = 0.3;
    ng->retrySeconds = 0.2;
    object->setActive(true);
    ASSERT_TRUE(framesUntil(world, [&] { return server.hits >= 1; })) << c.what;
    // Keep failing for a while: the requests go on.
    ASSERT_TRUE(framesUntil(world, [&] { return server.hits >= 2; })) << c.what;
    // A second request means the first attempt has already failed, yet the list still holds just
    // its empty entry 0.
    EXPECT_FALSE(ng->isComplete) << c.what;
    EXPECT_EQ(ng->list, List{""}) << c.what;
    status = 200;
    holdSeconds = 0;
    answer = "ok.example";
    ASSERT_TRUE(framesUntil(world, [&] { return ng->isComplete; })) << c.what;
    EXPECT_EQ(ng->list, (List{"", "ok.example"})) << c.what;
    world.destroy(&ng->gameObject());
    world.frame(1.0f / 60);
    // The success above cached "ok.example"; without this reset the next component would start
    // with it and fail the check for an empty list.
    world.module<engine::Prefs>().setInt("ng_list_length", 0);
  }
}

TEST(PrefsTest, ValuesSurviveASaveAndOddTextsStayWhole) {
  testing_support::TempDir dir;
  {
    // This world ends with the block, so the values read below can come only from the file.
    engine::World world;
    world.module<engine::Platform>().setDataDir(dir.path());
    engine::Prefs& prefs = world.module<engine::Prefs>();
    prefs.setInt("n", -7);
    // Tabs and line breaks separate fields and records in the file, so they, and the backslash,
    // must be escaped both in values and in keys.
    prefs.setString("s", "tab\there\nline\\end\r");
    prefs.setString("key\twith tab", "v");
    ASSERT_TRUE(prefs.save());
  }
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir.path());
  engine::Prefs& prefs = world.module<engine::Prefs>();
  EXPECT_EQ(prefs.getInt("n"), -7);
  EXPECT_EQ(prefs.getString("s"), "tab\there\nline\\end\r");
  EXPECT_EQ(prefs.getString("key\twith tab"), "v");
  EXPECT_EQ(prefs.getInt("s", 5), 5) << "a string is no integer";
  EXPECT_FALSE(prefs.hasKey("absent"));
}

TEST(PrefsTest, AMalformedFileKeepsItsGoodLines) {
  testing_support::TempDir dir;
  // Each record is a type letter, a key and a value with tabs between. A bad number drops its key
  // altogether instead of storing 0, and the lines after a bad one are still read.
  testing_support::writeBytes(dir.file("prefs.txt"), "i\ta\t12\ngarbage\ni\tb\tnot a number\ns\tc\tok\n");
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir.path());
  engine::Prefs& prefs = world.module<engine::Prefs>();
  EXPECT_EQ(prefs.getInt("a"), 12);
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_EQ(prefs.getString("c"), "ok");
}

}  // namespace
