/*
 * Drives the 600x500 slot inside a whole running game while a loopback HTTP server plays the
 * promotion host. The fixture brings the game to the title, and a test then swaps the answer,
 * calls _reload and runs frames until the slot's status settles. Two clocks matter throughout:
 * page loads take real time, while the slot's time-outs, retries and refreshes count game time.
 * The waiting helpers therefore choose how much game time passes during a load. The answer is
 * shared between the server's handler and the test body, so a mutex guards it.
 */
#include "services/UniWebAd.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "engine/platform/Platform.h"
#include "engine/web/WebView.h"
#include "services/AdManager.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"

namespace {

// The promotion host on loopback: the rectangle page answers as `answer` says.
class UniWebAdTest : public ::testing::Test {
 protected:
  using Answer = std::function<void(httplib::Response&)>;

  UniWebAdTest() {
    server.http().Get("/ad/dorvalin/dorvalin_600_500.php", [this](const httplib::Request& req, httplib::Response& res) {
      // The 300-wide slot requests this same page, so filtering on the width keeps its loads out
      // of `hits` and away from the test's answer.
      if (req.get_param_value("width") != "600") return;
      ++server.hits;
      Answer a;
      {
        // Only the copy is made under the lock. An answer may block for a long time, as the
        // hanging one does, and setAnswer must still get through meanwhile.
        std::lock_guard<std::mutex> lock(mutex);
        a = answer;
      }
      a(res);
    });
    server.http().Get("/elsewhere", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<p>outside</p>", "text/html");
    });
    server.http().Get("/jump-target", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<p>listed</p>", "text/html");
    });
    server.start();
    // An answer has to be in place before the game is built, since its slots may load at once and
    // calling an empty std::function throws.
    setAnswer(page("<p>an ad</p>"));
    h = std::make_unique<GameHarness>(640, 1120, true, GameHarness::Settings{{"domain", server.host()}});
    // Until the title, so the slots are made and set up.
    pump([] { return SceneController::Instance()->currentScene() && SceneController::Instance()->checkStartUp >= 1; });
    slot = MainEngine::Instance()->ad600x500;
  }
  // The handler captures `this` and uses `mutex` and `answer`, which are destroyed before `server`
  // because members go in reverse order. Stopping the server first keeps a late request from
  // reaching them.
  ~UniWebAdTest() override {
    server.stop();
    h.reset();
  }

  static Answer page(const std::string& body, int status = 200) {
    return [body, status](httplib::Response& res) {
      res.status = status;
      res.set_content("<html><body>" + body + "</body></html>", "text/html");
    };
  }
  void setAnswer(Answer a) {
    std::lock_guard<std::mutex> lock(mutex);
    answer = std::move(a);
  }
  // Frames of dt while the host answers in real time.
  template <class F>
  bool pump(F&& done, double realSeconds = 5, float dt = 1.0f / 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      h->frames(1, dt);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  // Frames until the slot's status, by default of no game time: its time-outs and retries count
  // game time, and a loaded machine must not run them out while the loopback host answers.
  bool reachStatus(int status, float dt = 0) {
    return pump([&] { return slot->status == status; }, 30, dt);
  }
  std::string url(const std::string& path) const { return "http://" + server.host() + path; }
  engine::WebView& view() { return *slot->webview; }

  LoopbackServer server;
  std::mutex mutex;
  Answer answer;
  std::unique_ptr<GameHarness> h;
  UniWebAd* slot = nullptr;
};

// The exact match on my_url shows that it ends at the platform key, so the xram and ad_id found in
// the view's address are added on top of it. The footer uses another page and sends no width.
TEST_F(UniWebAdTest, TheAddressCarriesTheQueryKeysInOrder) {
  EXPECT_EQ(slot->my_url, "http://" + server.host() +
                              "/ad/dorvalin/dorvalin_600_500.php?app_id=174&c_h=1120&c_w=640&s_h=1120&s_w=640"
                              "&d_h=1120&d_w=640&width=600&v_no=1.1.0&platform=desktop");
  UniWebAd* small = MainEngine::Instance()->ad300x250;
  EXPECT_NE(small->my_url.find("dorvalin_600_500.php?"), std::string::npos);
  EXPECT_NE(small->my_url.find("&width=300&"), std::string::npos);
  EXPECT_EQ(small->height, 250);
  UniWebAd* footer = MainEngine::Instance()->ad_footer;
  EXPECT_NE(footer->my_url.find("/ad/dorvalin/dorvalin_fotter.php?app_id=174&c_h="), std::string::npos);
  EXPECT_EQ(footer->my_url.find("width="), std::string::npos);
  EXPECT_NE(view().url().find("&xram="), std::string::npos);
  EXPECT_NE(view().url().find("&ad_id=00000000-0000-0000-0000-000000000000"), std::string::npos);
}

TEST_F(UniWebAdTest, AnswersDecideTheState) {
  struct Case {
    const char* what;
    Answer answer;
    int status;
  };
  const Case cases[] = {
      {"200", page("<p>ad</p>"), UniWebAd::VIEWING},
      {"404", page("", 404), UniWebAd::FAILED},
      {"500", page("", 500), UniWebAd::FAILED},
  };
  for (const Case& c : cases) {
    setAnswer(c.answer);
    slot->_reload();
    ASSERT_TRUE(reachStatus(c.status)) << c.what << " ended at " << slot->status;
    if (c.status == UniWebAd::FAILED) {
      const int hits = server.hits;
      const char* retry = "@@失敗した為リロードします__adRect600";
      const int retries = GameHarness::logCount(retry);
      h->seconds(9.5);
      EXPECT_EQ(slot->status, UniWebAd::FAILED) << c.what;
      EXPECT_EQ(GameHarness::logCount(retry), retries) << c.what;
      h->seconds(0.6);
      EXPECT_EQ(GameHarness::logCount(retry), retries + 1) << c.what << ": retried 10 s later";
      // The retry under way may still meet the old answer: game time runs, so the next one comes.
      setAnswer(page("<p>ad</p>"));
      ASSERT_TRUE(reachStatus(UniWebAd::VIEWING, 1.0f / 60)) << c.what;
      EXPECT_GT(server.hits, hits);
    }
  }
  EXPECT_TRUE(AdManager::Instance()->checkOKFlg()) << "a slot on view ends review mode";
  // The fixture's first page reads "an ad", so this text also proves that the page on view came
  // from a later answer.
  EXPECT_EQ(view().pageText(), "ad");
}

TEST_F(UniWebAdTest, APageErrorFailsAndAHangIsGivenUpAfter20Seconds) {
  setAnswer([this](httplib::Response& res) {
    server.hold(30);
    res.set_content("late", "text/plain");
  });
  // This limit ends the fetch in real time. The frames meanwhile add no game time, so the slot's
  // own 20 s time-out cannot be what fails it, and the small timer below confirms that.
  view().fetchTimeoutSeconds = 0.3;
  slot->_reload();
  ASSERT_TRUE(reachStatus(UniWebAd::FAILED)) << "a page error before the view fails the slot";
  EXPECT_LT(slot->timer, 1);

  // The 20 s time-out of a load that never answers, then an immediate retry.
  view().fetchTimeoutSeconds = 60;
  slot->_reload();
  const int before = GameHarness::logCount("@@タイムアウトしました__adRect600");
  h->seconds(19.9);
  EXPECT_EQ(slot->status, UniWebAd::LOADING);
  h->seconds(0.2);
  EXPECT_EQ(GameHarness::logCount("@@タイムアウトしました__adRect600"), before + 1);
  EXPECT_EQ(slot->status, UniWebAd::LOADING) << "retried in the same frame";
  EXPECT_LT(slot->timer, 0.1f);
}

// Time spent stopped still counts towards the refresh: after 61 s in ESCAPE the slot keeps its
// page, yet a single frame after _start puts it in LOADING.
TEST_F(UniWebAdTest, AStoppedSlotRefreshesOnlyOnceStartedAgain) {
  ASSERT_TRUE(reachStatus(UniWebAd::VIEWING));
  engine::GameObject* dummy = h->world().createUIObject("dummy");
  slot->_start(dummy);
  EXPECT_EQ(slot->adPosition, UniWebAd::POSITION::SET);
  slot->_stop();
  EXPECT_EQ(slot->adPosition, UniWebAd::POSITION::ESCAPE);
  h->seconds(61);
  EXPECT_EQ(slot->status, UniWebAd::VIEWING) << "no refresh while stopped";
  slot->_start();
  h->frames(1);
  EXPECT_EQ(slot->status, UniWebAd::LOADING) << "refreshed in the first frame after the start";
  EXPECT_EQ(slot->lastReference.get(), dummy) << "a start without a target keeps the last placeholder";
}

TEST_F(UniWebAdTest, LostFocusHoldsRetries) {
  setAnswer(page("", 500));
  slot->_reload();
  ASSERT_TRUE(reachStatus(UniWebAd::FAILED));
  const char* retry = "@@失敗した為リロードします__adRect600";
  h->world().applicationPause.raise(true);
  const int retries = GameHarness::logCount(retry);
  // Three times the 10 s retry pause, so a retry would certainly have shown if the pause event did
  // not hold it back. The overdue retry then comes within two frames of the return.
  h->seconds(30);
  EXPECT_EQ(slot->status, UniWebAd::FAILED) << "no retry in the background";
  EXPECT_EQ(GameHarness::logCount(retry), retries);
  h->world().applicationPause.raise(false);
  h->frames(2);
  EXPECT_EQ(GameHarness::logCount(retry), retries + 1) << "retried in the first frame back";
}

// Only a tap on an outside link, or a page that redirects itself to an unlisted address, may reach
// the platform's browser. The slot stays on view in each case.
TEST_F(UniWebAdTest, NavigationsOfAPageOnView) {
  struct Case {
    const char* what;
    std::string body;
    bool tap;
    std::vector<std::string> opened;
    int after;
  };
  const std::string outside = url("/elsewhere");
  const Case cases[] = {
      {"a tap on an outside link", "<a href=\"" + outside + "\">go</a>", true, {outside}, UniWebAd::VIEWING},
      {"a tap on a link to its own page", "<a href=\"" + slot->my_url + "&page=2\">more</a>", true, {},
       UniWebAd::VIEWING},
      {"a redirect by itself to a listed address",
       "<meta http-equiv=\"refresh\" content=\"1;url=" + url("/jump-target") + "\">", false, {}, UniWebAd::VIEWING},
      {"a redirect by itself elsewhere", "<meta http-equiv=\"refresh\" content=\"1;url=" + outside + "\">", false,
       {outside}, UniWebAd::VIEWING},
      {"a link that is no web address", "<a href=\"javascript:alert(1)\">x</a>", true, {}, UniWebAd::VIEWING},
  };
  // The entry sits at index 1 because index 0 is never read, and its blanks and line end must be
  // trimmed before it can match the redirect's address.
  slot->ngList = {"", "  jump-target \r\n", ""};
  engine::Platform& platform = h->world().module<engine::Platform>();
  for (const Case& c : cases) {
    // The platform's list of opened addresses keeps growing over the cases, so each one compares
    // only the entries added after this point.
    const std::size_t openedBefore = platform.openedUrls().size();
    setAnswer(page(c.body));
    slot->_reload();
    ASSERT_TRUE(reachStatus(UniWebAd::VIEWING)) << c.what;
    if (c.tap) {
      ASSERT_TRUE(view().tap()) << c.what;
    }
    // The pages redirect after 1 s, so 1.2 s of game time lets that happen.
    h->seconds(1.2);
    // A condition that is never true makes this a plain wait of 0.3 real seconds for work still
    // under way. With at least 300 microseconds a frame that is at most 1000 frames, or under 17 s
    // of game time.
    pump([] { return false; }, 0.3);
    const std::vector<std::string> opened(platform.openedUrls().begin() + static_cast<long>(openedBefore),
                                          platform.openedUrls().end());
    EXPECT_EQ(opened, c.opened) << c.what;
    EXPECT_EQ(slot->status, c.after) << c.what;
  }
}

TEST(UniWebAdMatchTest, BlockListEntriesAreTrimmedAndEmptyOnesSkipped) {
  const std::vector<std::string> list{"never.example", " ads.example/jump\r\n", "", "  "};
  EXPECT_TRUE(UniWebAd::autoJumpListCheck(list, "http://ads.example/jump?x=1"));
  EXPECT_FALSE(UniWebAd::autoJumpListCheck(list, "http://never.example/")) << "index 0 is never read";
  EXPECT_FALSE(UniWebAd::autoJumpListCheck(list, "http://other.example/"));
  EXPECT_FALSE(UniWebAd::autoJumpListCheck({""}, "http://x/"));
}

}  // namespace
