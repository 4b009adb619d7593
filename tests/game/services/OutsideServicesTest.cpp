#include <chrono>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/MainEngine.h"
#include "engine/ads/Analytics.h"
#include "engine/ads/Attribution.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Net.h"
#include "engine/prefs/Prefs.h"
#include "services/MyAttribution.h"
#include "services/MyDB.h"
#include "services/OutsideRequest.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/NetWait.h"

namespace {

using Answer = std::function<void(httplib::Response&)>;

Answer body(const std::string& text, int status = 200) {
  return [text, status](httplib::Response& res) {
    res.status = status;
    res.set_content(text, "text/plain");
  };
}

// A host on loopback that records each request's path and query as sent, in order.
class Host {
 public:
  explicit Host(const std::string& path) {
    server.http().Get(path, [this](const httplib::Request& req, httplib::Response& res) {
      Answer a;
      double hold = 0;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.push_back(req.target);
        a = answer_;
        hold = hold_;
      }
      if (hold > 0) server.hold(hold);
      if (a) a(res);
    });
    server.start();
  }
  void answer(Answer a, double holdSeconds = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = std::move(a);
    hold_ = holdSeconds;
  }
  std::vector<std::string> targets() {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
  }
  std::size_t count() { return targets().size(); }
  std::string host() const { return server.host(); }
  LoopbackServer server;

 private:
  std::mutex mutex_;
  std::vector<std::string> targets_;
  Answer answer_;
  double hold_ = 0;
};

// Runs frames of no game time until the condition holds or seconds of real time have passed.
template <class F>
bool stillFramesUntil(engine::World& world, F&& condition, double seconds = 30) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition() && std::chrono::steady_clock::now() < end) {
    world.frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

constexpr const char* kKey = "Q7ZK2M9XW4RT8BVN3CJH6PLD5FYS1GEA";

// A launch of the game against the hosts, its settings store seeded before the boot.
struct Launch {
  Launch(const std::string& promo, const std::string& stat, const std::function<void(engine::Prefs&)>& seed = {},
         const std::string& key = kKey)
      : h(640, 1120, false,
          {{"domain", promo}, {"attribution_domain", stat}, {"attribution_key", key}, {"lang", "ja_JP.UTF-8"}}) {
    if (seed) {
      seed(h.world().module<engine::Prefs>());
      h.world().module<engine::Prefs>().save();
    }
    RuntimeInitializeApplication(h.world());
    h.world().scenes().loadImmediately("PreTitleScene");
  }
  engine::Prefs& prefs() { return h.world().module<engine::Prefs>(); }
  /// Until the notification is over. Its 30 s watchdog counts game time, so once it has started
  /// the frames take none while the answer travels; with a silent host, game time runs again once
  /// the host has the request.
  bool notified(Host& host, bool silent) {
    const auto done = [] {
      MainEngine* m = MainEngine::InstanceIfAny();
      return m && !m->gameObject().getComponent<MyDB>();
    };
    if (!framesUntil(h.world(), [] { return GameHarness::logCount("インストールアクティブ処理開始") > 0; }, 60))
      return false;
    if (!silent) return stillFramesUntil(h.world(), done, 60);
    return stillFramesUntil(h.world(), [&host] { return host.count() >= 1; }, 60) && framesUntil(h.world(), done, 60);
  }
  GameHarness h;
};

TEST(MyDB, NotificationsByDayAndAnswer) {
  enum Seed { None, Today, Earlier, NoInstallDate };
  struct Case {
    const char* what;
    Seed seed;
    Answer answer;
    double hold;
    bool closedHost;
    const char* request;  // the query after "ram=N", or nullptr for none
    bool stored;          // the answer's date stored
  };
  const std::string ini = "&os=2&lang=Japanese&mode=ini&app_id=174";
  const std::string act = "&os=2&lang=Japanese&mode=act&app_id=174&install_date=2026-12-20";
  const Case cases[] = {
      {"first launch", None, body("OK"), 0, false, "ini", true},
      {"same day", Today, body("OK"), 0, false, nullptr, false},
      {"next day", Earlier, body("OK"), 0, false, "act", true},
      {"no install date", NoInstallDate, body("OK"), 0, false, nullptr, false},
      {"answer after 35 s", None, body("OK"), 35, false, "ini", false},
      {"network error", None, body("OK"), 0, true, nullptr, false},
      {"404", None, body("no", 404), 0, false, "ini", false},
      {"500", Earlier, body("no", 500), 0, false, "act", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host promo("/install/dorvalin_install.php");
    Host stat(MyAttribution::PATH);
    promo.answer(c.answer, c.hold);
    stat.answer(body("0"));
    auto seed = [&c](engine::Prefs& p) {
      if (c.seed == None) return;
      p.setInt("install", 1);
      if (c.seed != NoInstallDate) p.setString("install_date_label", "2026-12-20");
      p.setString("active_label", c.seed == Today ? "2026-12-26" : "2026-12-25");
    };
    Launch l(c.closedHost ? "127.0.0.1:1" : promo.host(), stat.host(), seed);
    ASSERT_TRUE(l.notified(promo, c.hold > 0));
    // A notification dropped at 30 s aborts its request: nothing is left waiting on the host.
    if (c.hold > 0) {
      EXPECT_TRUE(framesUntil(l.h.world(), [&] { return l.h.world().module<engine::Net>().pending() == 0; }, 10));
    }
    const std::vector<std::string> sent = promo.targets();
    if (!c.request) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      const std::regex form(std::string("/install/dorvalin_install\\.php\\?ram=([1-9][0-9]{0,4})") +
                            (std::string(c.request) == "ini" ? ini : act));
      std::smatch m;
      EXPECT_TRUE(std::regex_match(sent[0], m, form)) << sent[0];
    }
    const bool before = c.seed != None;
    EXPECT_EQ(l.prefs().getInt("install", 0), c.stored || before ? 1 : 0);
    const std::string installDate = c.seed == None ? (c.stored ? "2026-12-26" : "") :
                                    c.seed == NoInstallDate ? "" : "2026-12-20";
    EXPECT_EQ(l.prefs().getString("install_date_label", ""), installDate);
    const std::string active = c.stored ? "2026-12-26" : c.seed == None ? "" :
                               c.seed == Today ? "2026-12-26" : "2026-12-25";
    EXPECT_EQ(l.prefs().getString("active_label", ""), active);
    promo.server.stop();
  }
}

TEST(MyDB, DateTextPadsMonthAndDay) {
  EXPECT_EQ(MyDB::dateText(2024, 3, 7), "2024-03-07");
  EXPECT_EQ(MyDB::dateText(2026, 12, 26), "2026-12-26");
  EXPECT_EQ(MyDB::dateText(2025, 10, 1), "2025-10-01");
}

TEST(MyAttribution, AnswersDecideTheSdkAndTheNextAttempt) {
  struct Case {
    const char* what;
    Answer answer;
    double hold;
    const char* key;
    bool sdk, again;
  };
  const Case cases[] = {
      {"1", body("1"), 0, kKey, true, false},
      {"0", body("0"), 0, kKey, false, false},
      {"empty", body(""), 0, kKey, false, true},
      {"1 within white space", body(" 1\n"), 0, kKey, true, false},
      {"500", body("1", 500), 0, kKey, false, true},
      {"silence", body("1"), 30, kKey, false, true},
      {"an answer over the cap", body(std::string(OutsideRequest::MAX_ANSWER_BYTES + 1, '1')), 0, kKey, false, true},
      {"1 without a key", body("1"), 0, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host promo("/install/dorvalin_install.php");
    Host stat(MyAttribution::PATH);
    stat.answer(c.answer, c.hold);
    Launch l(promo.host(), stat.host(), {}, c.key);
    // Frames that take no game time: the watchdog waits while the answer travels.
    ASSERT_TRUE(stillFramesUntil(l.h.world(), [&] { return stat.count() >= 1; }));
    const auto& sdk = l.h.world().module<engine::Attribution>();
    MyAttribution& switcher = *MainEngine::Instance()->attribution;
    if (!c.again) {
      ASSERT_TRUE(stillFramesUntil(l.h.world(), [&] { return switcher.successFlg == 1; }));
    }
    // Twelve seconds of play: a retry starts within them.
    l.h.seconds(12);
    if (c.again)
      EXPECT_TRUE(framesUntil(l.h.world(), [&] { return stat.count() >= 2; }, 30));
    else
      EXPECT_FALSE(framesUntil(l.h.world(), [&] { return stat.count() >= 2; }, 0.5));
    EXPECT_EQ(sdk.started(), c.sdk);
    EXPECT_EQ(sdk.connected(), c.sdk);
    EXPECT_EQ(switcher.successFlg, c.again ? 0 : 1);
    const std::vector<std::string> sent = stat.targets();
    EXPECT_EQ(sent.front(), std::string(MyAttribution::PATH) + "?app_id=174&os=android&lang=Japanese");
    for (const std::string& t : sent)
      EXPECT_EQ(t.find(kKey), std::string::npos);
    EXPECT_FALSE(engine::Log::capturedContains(kKey)) << "the key is never logged";
    stat.server.stop();
  }
}

TEST(MyAnalytics, ThePushComponentMarksOnceAndTheTitleAsksForThePromotion) {
  GameHarness h;
  ASSERT_TRUE(h.until([] { return MainEngine::InstanceIfAny() && MainEngine::Instance()->tavoPushIOSisStarted; }));
  EXPECT_EQ(h.world().module<engine::Prefs>().getInt("pushFlg", 0), 1);
  EXPECT_EQ(GameHarness::logCount("IOS外の端末なのでPUSH登録しません"), 1);
  EXPECT_TRUE(h.world().module<engine::Analytics>().initialized());
  EXPECT_TRUE(h.until([] { return GameHarness::logCount("自社全画面スタート") > 0; }));
}

}  // namespace
