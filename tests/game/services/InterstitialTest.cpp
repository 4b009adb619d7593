/*
 * Checks the three occasions for a full-screen ad: a scene change, a return from the background
 * and a long idle spell. Each test starts the game in a GameHarness and waits for the title, then
 * sets the flags and counters that gate the ad and looks at the answer, the panel or the log.
 */
#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "engine/input/Input.h"
#include "services/AdManager.h"
#include "services/InterAdMC.h"
#include "services/VideoRewards.h"
#include "support/GameHarness.h"

namespace {

bool titleUp() {
  SceneController* c = SceneController::Instance();
  return c->currentScene() && c->checkStartUp >= 1 && StatusManager::Instance()->dataLoadCompleteFlg;
}

TEST(InterstitialTest, SceneChangeRuleAndItsFlag) {
  GameHarness h;
  ASSERT_TRUE(h.until(titleUp));
  MainEngine* main = MainEngine::Instance();
  StatusManager* st = StatusManager::Instance();
  VideoRewards* video = VideoRewards::Instance();
  struct Case {
    const char* before;
    const char* next;
    bool flag, once;
    float duration;
    bool answer, flagAfter;
  };
  // A change from or to the title refuses and leaves the request flag set for a later change. The
  // SyaryoukichiScene rows use the flag up even when the answer is no. The wait of 60 s applies
  // only once an ad has been shown: duration 0 passes on the first, then 59 fails and 60 passes.
  const Case cases[] = {
      {"TitleScene", "GameScene", true, false, 100, false, true},
      {"GameScene", "TitleScene", true, false, 100, false, true},
      {"SyaryoukichiScene", "GameScene", true, false, 0, true, false},
      {"SyaryoukichiScene", "GameScene", true, true, 59, false, false},
      {"SyaryoukichiScene", "GameScene", true, true, 60, true, false},
      {"PenguinGetScene", "GameScene", false, false, 100, false, false},
  };
  for (const Case& c : cases) {
    st->sceneChangeShowInterFlg = c.flag;
    st->showInterOnceFlg = c.once;
    video->duration_Inter = c.duration;
    EXPECT_EQ(main->callSceneChange(c.before, c.next), c.answer) << c.before << " -> " << c.next;
    EXPECT_EQ(st->sceneChangeShowInterFlg, c.flagAfter) << c.before << " -> " << c.next;
    if (c.answer) {
      EXPECT_TRUE(st->showInterOnceFlg);
    }
  }
}

TEST(InterstitialTest, ResumeShowsThePanelOnlyUnderItsGates) {
  struct Case {
    const char* what;
    double awaySeconds;
    bool fromVideo;
    bool reviewed;
    int zengamen;
    bool shown;
  };
  const Case cases[] = {
      {"14 minutes away", 14 * 60, false, true, 1, true},
      {"back from a video", 14 * 60, true, true, 1, false},
      {"15 minutes away (the reboot runs instead)", 15 * 60, false, true, 1, false},
      {"review mode", 60, false, false, 1, false},
      {"no full-screen promotion yet", 60, false, true, 0, false},
  };
  for (const Case& c : cases) {
    // A new harness for each case keeps flags and log counts from carrying over; the zeros
    // expected after the first case's 1 rely on that.
    GameHarness h;
    ASSERT_TRUE(h.until(titleUp)) << c.what;
    AdManager* ads = AdManager::Instance();
    ads->_chudanFukkiOn = true;
    ads->setCheckOK(c.reviewed);
    ads->zengamenDispCount = c.zengamen;
    if (c.fromVideo) ads->willPlayVideo();
    h.world().applicationPause.raise(true);
    // The clock moves between pause and resume without a frame being run, so the time counts as
    // absence: 14 × 60 = 840 s stays under the 900 s at which the reboot takes over.
    h.world().clock().shift(c.awaySeconds);
    h.world().applicationPause.raise(false);
    h.frames(2);
    EXPECT_EQ(ads->_is_disp_interAdMC(), c.shown) << c.what;
    EXPECT_EQ(GameHarness::logCount("中断復帰：interAdMCを表示します"), c.shown ? 1 : 0) << c.what;
    EXPECT_FALSE(ads->ignoreOneTimeInterAd) << c.what << ": used once";
  }
}

TEST(InterstitialTest, IdlePanelAfterSixtySecondsWithoutATouchAndNeverUnderAHeldFinger) {
  GameHarness h;
  ASSERT_TRUE(h.until(titleUp));
  AdManager* ads = AdManager::Instance();
  ads->setHouchiDisp(true, 60);
  engine::Input& input = h.world().module<engine::Input>();
  input.pointerDown(0, {320, 560});
  // Twice the limit of 60 s passes with the finger down.
  h.seconds(120);
  EXPECT_LT(ads->houchiChuSec, 0.1f) << "a held finger restarts the idle count every frame";
  EXPECT_FALSE(ads->_is_disp_interAdMC());
  input.pointerUp(0, {320, 560});
  // Counting starts at the release: 59 s is too short, and 1.1 s more makes 60.1 s.
  h.seconds(59);
  EXPECT_FALSE(ads->_is_disp_interAdMC());
  h.seconds(1.1);
  ASSERT_TRUE(ads->_is_disp_interAdMC());
  EXPECT_EQ(ads->interKubun, 1);
  EXPECT_GE(GameHarness::logIndex("通常のインタースティシャル再生開始 区分＝1"), 0);

  // The close button ends it; the count starts again.
  ads->interAdMC->onCloseButton();
  h.frames(2);
  EXPECT_FALSE(ads->_is_disp_interAdMC());
  EXPECT_GE(GameHarness::logIndex("通常のインタースティシャル再生終了 区分＝1"), 0);
  EXPECT_LT(ads->houchiChuSec, 0.1f);
}

}  // namespace
