#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "app/SceneTemplate.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebView.h"
#include "services/AdManager.h"
#include "services/JishaWall.h"
#include "services/JishaZengamen.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {

using Answer = std::function<void(httplib::Response&)>;

Answer page(const std::string& body, int status = 200) {
  return [body, status](httplib::Response& res) {
    res.status = status;
    res.set_content("<html><body>" + body + "</body></html>", "text/html");
  };
}

constexpr const char* kWall = "/prof/index_ver3.php";
constexpr const char* kZengamen = "/app_cm/300x250_disp_ver2.php";

// The promotion host on loopback: the two panel pages answer as set, each request recorded.
class Panels : public ::testing::Test {
 protected:
  Panels() {
    for (const char* path : {kWall, kZengamen})
      server.http().Get(path, [this, path = std::string(path)](const httplib::Request& req, httplib::Response& res) {
        Answer a;
        double hold = 0;
        {
          std::lock_guard<std::mutex> lock(mutex);
          targets.push_back(req.target);
          a = answers[path];
          hold = holds[path];
        }
        if (hold > 0) server.hold(hold);
        if (a) a(res);
      });
    server.start();
    answer(kWall, page("<p>the wall</p>"));
    answer(kZengamen, page("<p>the promotion</p>"));
  }
  ~Panels() override {
    server.stop();
    h.reset();
  }
  void boot() {
    h = std::make_unique<GameHarness>(640, 1120, true, GameHarness::Settings{{"domain", server.host()}, {"full_screen_promotion", "on"}});
    h->until([] {
      SceneController* c = SceneController::Instance();
      return c->currentScene() && c->checkStartUp >= 1 && GameHarness::logCount("自社全画面スタート") > 0;
    });
  }
  void answer(const std::string& path, Answer a, double hold = 0) {
    std::lock_guard<std::mutex> lock(mutex);
    answers[path] = std::move(a);
    holds[path] = hold;
  }
  int requests(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    int n = 0;
    for (const auto& t : targets)
      n += t.rfind(path, 0) == 0;
    return n;
  }
  /// Runs frames until done, or until realSeconds have passed while the loopback host answers.
  /// The frames take no game time: the panels' own 5 s time-outs count game time, and a loaded
  /// machine must not run them out before the host has the request (one still on its way when a
  /// panel gives up is never sent).
  template <class F>
  bool pump(F&& done, double realSeconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      h->frames(1, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  AdManager& ads() { return *AdManager::Instance(); }
  engine::GameObject* adLayer() { return SceneController::Instance()->currentScene()->adLayer.get(); }
  JishaWall* openWall() {
    ads()._start_jishaWall(adLayer());
    return ads().jishaWall.get();
  }

  LoopbackServer server;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, double> holds;
  std::vector<std::string> targets;
  std::unique_ptr<GameHarness> h;
};

TEST_F(Panels, TheWallLoadsOnceAndReopensWithoutARequest) {
  boot();
  JishaWall* wall = openWall();
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(ads()._is_disp_jishaWall());
  ASSERT_TRUE(pump([&] { return wall->status == WebViewStatus::VIEWING; }));
  {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> wallTargets;
    for (const auto& t : targets)
      if (t.rfind(kWall, 0) == 0) wallTargets.push_back(t);
    ASSERT_EQ(wallTargets.size(), 1u);
    EXPECT_EQ(wallTargets[0], std::string(kWall) + "?app_id=174&v_no=1.1.0&width=620&height=1000&platform=desktop");
  }
  EXPECT_TRUE(wall->webView->visible());
  EXPECT_NE(wall->webView->pageText().find("the wall"), std::string::npos);
  // Interstitials step aside while it is open.
  ads().callInterAdMC(4);
  EXPECT_GE(GameHarness::logCount("ウォール表示中"), 1);
  wall->OnCloseButton();
  EXPECT_FALSE(ads()._is_disp_jishaWall());
  EXPECT_FALSE(wall->webView->visible());
  h->frames(2);
  EXPECT_EQ(openWall(), wall) << "reused within the scene";
  EXPECT_TRUE(wall->webView->visible());
  pump([] { return false; }, 0.3);
  EXPECT_EQ(requests(kWall), 1);
}

TEST_F(Panels, AFailedWallStaysOpenEmptyAndLoadsAgainNextTime) {
  struct Case {
    const char* what;
    Answer answer;
    double hold;
  };
  const Case cases[] = {
      {"error status", page("gone", 500), 0},
      {"time-out", page("late"), 20},
      {"page error", nullptr, 0},  // the host closed
  };
  boot();
  const std::string host = MainEngine::domain;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answer(kWall, c.answer, c.hold);
    if (!c.answer) MainEngine::domain = "127.0.0.1:1";
    // A wall already on view would show its page again: make it load the new answer.
    if (JishaWall* shown = ads().jishaWall.get()) shown->status = WebViewStatus::IDLE;
    const int sent = requests(kWall);
    JishaWall* wall = openWall();
    ASSERT_NE(wall, nullptr);
    // The request has reached the host before the game's 5 s run out.
    if (c.answer) {
      ASSERT_TRUE(pump([&] { return requests(kWall) == sent + 1; }));
    }
    if (c.hold > 0) {
      h->seconds(5.1);
      EXPECT_GE(GameHarness::logCount("タイムアウトしました"), 1);
    }
    ASSERT_TRUE(pump([&] { return wall->status == WebViewStatus::FAILED; }));
    EXPECT_TRUE(wall->isStart()) << "open until the player closes it";
    EXPECT_FALSE(wall->webView->visible());
    wall->_stop();
    MainEngine::domain = host;
    const int before = requests(kWall);
    answer(kWall, page("<p>back</p>"));
    openWall();
    ASSERT_TRUE(pump([&] { return wall->status == WebViewStatus::VIEWING; }));
    EXPECT_EQ(requests(kWall), before + 1) << "one new load";
    wall->_stop();
  }
}

TEST_F(Panels, ATapOnTheLoadedWallOpensOnlyPlainWebAddressesOutside) {
  struct Case {
    const char* link;
    bool opened;
  };
  const Case cases[] = {
      {"http://shop.dorvalin.example/app?id=1", true},
      {"https://shop.dorvalin.example/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"http://a.example/x y", false},
      {"http://a.example/\"; rm -rf ~", false},
  };
  boot();
  const auto& opened = h->world().module<engine::Platform>().openedUrls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    answer(kWall, page(std::string("<a href='") + c.link + "'>go</a>"));
    JishaWall* wall = openWall();
    wall->status = WebViewStatus::IDLE;  // load the new page
    wall->_start();
    ASSERT_TRUE(pump([&] { return wall->status == WebViewStatus::VIEWING; }));
    const std::size_t before = opened.size();
    wall->webView->tap();
    h->frames(2);
    EXPECT_EQ(opened.size() - before, c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(opened.back(), c.link);
    }
    EXPECT_TRUE(wall->isStart()) << "the wall stays";
    wall->_stop();
  }
}

TEST_F(Panels, TheFullScreenPromotionShowsOncePerLaunchAndAgainAfterAReboot) {
  answer(kZengamen, page("<a href='https://shop.dorvalin.example/new'>new</a>"));
  boot();
  ASSERT_TRUE(pump([&] {
    JishaZengamen* z = ads().zengamen.get();
    return z && z->status == WebViewStatus::VIEWING;
  }));
  JishaZengamen* z = ads().zengamen.get();
  EXPECT_TRUE(ads()._is_disp_jishaZengamen());
  EXPECT_TRUE(z->waku->activeSelf());
  EXPECT_FALSE(z->nowLoading->activeSelf());
  EXPECT_EQ(requests(kZengamen), 1);
  // A tap on the page goes to the outside browser; the promotion stays.
  const auto& opened = h->world().module<engine::Platform>().openedUrls();
  ASSERT_TRUE(z->webView->tap());
  h->frames(2);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "https://shop.dorvalin.example/new");
  EXPECT_TRUE(z->isStart());
  EXPECT_EQ(z->status, WebViewStatus::VIEWING);
  EXPECT_EQ(requests(kZengamen), 1) << "the page is not fetched again";
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& t : targets)
      if (t.rfind(kZengamen, 0) == 0) {
        EXPECT_EQ(t, std::string(kZengamen) + "?app_id=174&d_h=1120&d_w=640&v_no=1.1.0&platform=desktop");
      }
  }
  ads().callInterAdMC(4);
  EXPECT_GE(GameHarness::logCount("全画面すでに表示してる"), 1);
  z->OnCloseButton();
  h->frames(2);
  EXPECT_FALSE(ads().zengamen) << "destroyed when closed";
  MainEngine::Instance()->callJishaZengamen(adLayer());
  EXPECT_GE(GameHarness::logCount("もう自社全画面を出した"), 1);
  EXPECT_FALSE(ads().zengamen);
  ads().onReboot();
  MainEngine::Instance()->callJishaZengamen(adLayer());
  ASSERT_TRUE(ads().zengamen);
  EXPECT_TRUE(pump([&] { return requests(kZengamen) == 2; }));
}

TEST_F(Panels, AFullScreenPromotionThatFailsClosesAtOnce) {
  struct Case {
    const char* what;
    Answer answer;
    double hold;
  };
  const Case cases[] = {
      {"404", page("no", 404), 0},
      {"500", page("no", 500), 0},
      {"no answer in 5 s", page("late"), 20},
  };
  answer(kZengamen, page("no", 404));
  boot();
  int shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answer(kZengamen, c.answer, c.hold);
    if (shown++ > 0) {
      ads().onReboot();
      MainEngine::Instance()->callJishaZengamen(adLayer());
    }
    ASSERT_TRUE(ads().zengamen || requests(kZengamen) == shown);
    if (c.hold > 0) {
      ASSERT_TRUE(pump([&] { return requests(kZengamen) == shown; })) << "the silent host has the request";
      h->seconds(5.2);
    }
    EXPECT_TRUE(pump([&] { return !ads().zengamen && requests(kZengamen) == shown; }));
    EXPECT_EQ(ads().zengamenDispCount, 1);
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
  }
}

}  // namespace
