/*
 * Boots the game in a GameHarness, runs frames until a condition holds, and judges scene changes
 * by the controller's state and by the order of captured log lines. Tests that need a running
 * title go through bootToTitle first, then call toScene and wait with settled. The log texts
 * matched here are therefore something the tests depend on. Every looped case builds its own
 * harness.
 */
#include <gtest/gtest.h>

#include "app/FadeManager.h"
#include "app/MainEngine.h"
#include "app/SceneBase.h"
#include "app/SceneController.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "services/AdManager.h"
#include "services/InterAdScene.h"
#include "services/UniWebAd.h"
#include "services/VideoRewards.h"
#include "support/GameHarness.h"
#include "support/VideoService.h"

namespace {

/// A plain play scene for change tests, counting its starts.
class TestScene : public SceneBase {
  ENGINE_COMPONENT(TestScene)
 public:
  // Static, so the count belongs to no single scene object and carries over between tests; a test
  // that reads it sets it to 0 first.
  static inline int starts = 0;
  void _start() override {
    SceneBase::_start();
    ++starts;
  }
};

// The root object bears the scene's name because the tests recognise the current scene by its game
// object's name.
void registerTestScene(engine::World& world) {
  world.scenes().registerScene("TestScene", [](engine::World& w) {
    engine::GameObject* root = w.createObject("TestScene");
    root->addComponent<TestScene>();
    engine::ui::canvas(w, "UILayer", 0);
  });
}

SceneController* controller() {
  return SceneController::Instance();
}

// All conditions are needed. The current scene can be null or not yet started during a change, and
// isSceneChanging drops while the reveal fade still runs, a time in which toScene refuses
// requests.
bool settled() {
  SceneController* c = controller();
  return c->currentScene() && c->currentScene()->started() && !c->isSceneChanging &&
         !FadeManager::Instance()->isFading();
}

// Boots to the title and waits until it runs with the start gate passed.
void bootToTitle(GameHarness& h) {
  ASSERT_TRUE(h.until([] { return settled() && controller()->checkStartUp >= 1; }));
  ASSERT_EQ(controller()->currentScene()->gameObject().name(), "TitleScene");
}

}  // namespace

TEST(SceneFlow, BootReachesTheTitleAndStartsItOnceAfterTheApplicationStart) {
  GameHarness h;
  bootToTitle(h);
  EXPECT_EQ(GameHarness::logCount("TitleScene._start()!!"), 1);
  const int appStart = GameHarness::logIndex("インストールorアクティブ処理します");
  const int gate = GameHarness::logIndex("準備完了、ゲームがスタートします currentScene:TitleScene");
  ASSERT_GE(appStart, 0);
  EXPECT_LT(gate, appStart);
  EXPECT_FALSE(AdManager::Instance()->_chudanFukkiOn) << "the title's start comes after the application start";
  EXPECT_FALSE(FadeManager::loading()->activeSelf());
}

TEST(SceneFlow, StartGatePassesOnTheFirstWindowWithEnoughFrames) {
  // (target rate, frame time, frames until the gate passes after the title registered)
  struct Case {
    int target;
    float dt;
    int frames;
  } cases[] = {
      {-1, 0.0209f, 24},       // 24 frames per half second: 60 x 0.8 x 0.5 = 24 is enough
      {-1, 0.0218f, 46},       // 23 fail the first window; the second needs 22.5
      {30, 0.0418f, 12},       // 30 x 0.8 x 0.5 = 12
      {120, 0.0209f, 24 * 9},  // too slow for 120: the share drops 5 points a window, down to 0.4
  };
  // A window closes once half a second has passed: 24 x 0.0209 = 0.5016 s, and 23 x 0.0218 =
  // 0.5014 s, which is one frame short of 24. The second window then asks for 60 x 0.75 x 0.5 =
  // 22.5, so 23 pass, 46 in all. For a target of 120, eight drops from 0.8 reach 0.4 in the ninth
  // window, where 120 x 0.4 x 0.5 = 24 is met.
  for (const auto& c : cases) {
    GameHarness h;
    h.world().time().targetFrameRate = c.target;
    ASSERT_TRUE(h.until([] { return controller()->currentScene() != nullptr; }));
    int n = 0;
    // The limit of 2000 makes a gate that never passes fail the comparison below instead of
    // hanging.
    while (controller()->checkStartUp == 0 && n < 2000) {
      h.frames(1, c.dt);
      ++n;
    }
    EXPECT_EQ(n, c.frames) << "target " << c.target << " dt " << c.dt;
  }
}

TEST(SceneFlow, ChangesAreRefusedWhileOneRunsOrTheFadeRuns) {
  GameHarness h;
  bootToTitle(h);
  controller()->toScene("GameScene");
  h.frames(2);
  controller()->toScene("TestScene");
  // A refused request neither replaces the pending target nor waits its turn: the test still ends
  // in GameScene.
  EXPECT_EQ(controller()->nextScene, "GameScene");
  EXPECT_GE(GameHarness::logIndex("★★★★GameSceneシーン呼び出し中です！！★★★★"), 0);
  // The changing flag clears before the reveal ends, so this reaches the second reason for
  // refusal, which logs a text without a scene name.
  ASSERT_TRUE(h.until([] { return !controller()->isSceneChanging; }));
  ASSERT_TRUE(FadeManager::Instance()->isFading()) << "the reveal is still running";
  controller()->toScene("TestScene");
  EXPECT_GE(GameHarness::logIndex("★★★★シーン呼び出し中です！！★★★★"), 0);
  ASSERT_TRUE(h.until(settled));
  EXPECT_EQ(controller()->currentScene()->gameObject().name(), "GameScene");
}

TEST(SceneFlow, PlainChangeRunsItsStepsInOrder) {
  GameHarness h;
  bootToTitle(h);
  // Drops the boot's lines so that only this change can satisfy the search below.
  engine::Log::clearCaptured();
  controller()->toScene("GameScene");
  ASSERT_TRUE(h.until(settled));
  const char* order[] = {"TitleScene._remove()",
                         "FadeManager.StartCoroutine",
                         "フェードアウト開始",
                         "ロード完了",
                         "bbbbbbbGameScene",
                         "ccccccccccc",
                         "currentScene 設定：GameScene",
                         "GameScene._start()!!",
                         "シーンチェンジ終了",
                         "フェードイン開始2"};
  int at = 0;
  for (const char* step : order) {
    // Each search begins at the previous match, so a step logged too early is not found and the
    // test fails.
    const int i = GameHarness::logIndex(step, at);
    ASSERT_GE(i, 0) << step;
    at = i;
  }
}

TEST(SceneFlow, VideoInterstitialPlaysOverTheLoadedSceneBeforeItStarts) {
  GameHarness h;
  registerTestScene(h.world());
  bootToTitle(h);
  controller()->toScene("GameScene");
  ASSERT_TRUE(h.until(settled));
  // The ad check, the scene-change flag and an available video are all set up before toScene, the
  // call that is to show the interstitial.
  AdManager::Instance()->setCheckOK(true);
  StatusManager::Instance()->sceneChangeShowInterFlg = true;
  awakenVideoService(h.world());
  ASSERT_TRUE(VideoRewards::Instance()->isAvailable_InterAd());
  TestScene::starts = 0;
  engine::Log::clearCaptured();
  controller()->toScene("TestScene");
  // The new scene becomes current while the video is still to finish, which is the moment to see
  // that its start is held back.
  ASSERT_TRUE(h.until([] { return controller()->currentScene() != nullptr; }));
  EXPECT_EQ(TestScene::starts, 0) << "loaded behind the fade, not started";
  ASSERT_TRUE(h.until(settled));
  EXPECT_EQ(TestScene::starts, 1);
  const int videoEnd = GameHarness::logIndex("動画インタースティシャル再生終了 区分＝3");
  const int start = GameHarness::logIndex("TestScene._start()!!");
  ASSERT_GE(videoEnd, 0);
  EXPECT_LT(GameHarness::logIndex("動画インタースティシャル再生開始 区分＝3"), videoEnd);
  EXPECT_LT(videoEnd, start);
  // Searching from the scene's own start line skips any earlier fade-in line.
  EXPECT_LT(start, GameHarness::logIndex("フェードイン開始2", start));
  EXPECT_EQ(controller()->sceneChangeCnt, 0) << "an interstitial resets the change count";
  EXPECT_TRUE(StatusManager::Instance()->showInterOnceFlg);
}

TEST(SceneFlow, WebViewInterstitialShowsItsSceneThenLoadsTheNextAfterClose) {
  for (bool closes : {true, false}) {
    GameHarness h;
    registerTestScene(h.world());
    bootToTitle(h);
    controller()->toScene("GameScene");
    ASSERT_TRUE(h.until(settled));
    AdManager* ads = AdManager::Instance();
    ads->setCheckOK(true);
    ads->useInterAdMC();
    // Setting the status directly puts the web ad in its viewing state, so the test does not wait
    // for it to get there.
    h.world().find("interAdWebView")->getComponent<UniWebAd>()->status = UniWebAd::VIEWING;
    StatusManager::Instance()->sceneChangeShowInterFlg = true;
    controller()->toScene("TestScene");
    // Two waits are needed: the interstitial scene must exist and its display must have begun
    // before the close button is pressed.
    ASSERT_TRUE(h.until([] { return controller()->interAdScene != nullptr; }));
    ASSERT_TRUE(
        h.until([] { return GameHarness::logIndex("通常のインタースティシャル再生開始 区分＝3") >= 0; }));
    if (closes) controller()->interAdScene->onCloseButton();
    // The raised limit leaves room for the run without a close, where the change goes on only
    // after a time-out.
    ASSERT_TRUE(h.until(settled, 60 * 70)) << (closes ? "after the close" : "after the time-out");
    EXPECT_EQ(controller()->currentScene()->gameObject().name(), "TestScene");
    EXPECT_EQ(controller()->interAdScene, nullptr);
    // The warning must appear in the time-out run and be absent after a proper close; one
    // comparison covers both.
    EXPECT_EQ(GameHarness::logIndex("did not report its close") >= 0, !closes);
  }
}

TEST(SceneFlow, PauseAndResumeRepeatsAreIgnoredAndLongAbsenceReboots) {
  struct Case {
    double minutes;
    bool reboots;
  } cases[] = {{14.9, false}, {15.0, true}, {0.5, false}};
  // The limit is inclusive: 14.9 minutes keeps GameScene, exactly 15.0 returns to the title.
  for (const auto& c : cases) {
    GameHarness h;
    bootToTitle(h);
    controller()->toScene("GameScene");
    ASSERT_TRUE(h.until(settled));
    engine::Log::clearCaptured();
    h.world().applicationPause.raise(false);  // a resume without a pause
    EXPECT_EQ(GameHarness::logCount("★★★★onActive★★★★"), 0);
    h.world().applicationPause.raise(true);
    h.world().applicationPause.raise(true);
    EXPECT_EQ(GameHarness::logCount("★★★★onDeactive★★★★"), 1);
    // The shift takes seconds, so 15.0 minutes is 900; it moves the clock without running any
    // frames.
    h.world().clock().shift(c.minutes * 60);
    h.world().applicationPause.raise(false);
    h.world().applicationPause.raise(false);
    EXPECT_EQ(GameHarness::logCount("★★★★onActive★★★★"), 1);
    ASSERT_TRUE(h.until(settled));
    const std::string expected = c.reboots ? "TitleScene" : "GameScene";
    EXPECT_EQ(controller()->currentScene()->gameObject().name(), expected) << c.minutes;
  }
}

TEST(SceneFlow, ScreenMetricsAndTallScreenOffset) {
  // The scale is the smaller of w / 640 and h / 1120. For 1080 x 2340 that is 1.6875 against
  // 2.089, so the display is 640 wide and 2340 / 1.6875 = 1386.67, rounded to 1387, high. For 1536
  // x 2048 the height decides, and the width grows to 840.
  struct Case {
    int w, h;
    float scale, displayW, displayH, adjY;
  } cases[] = {
      {640, 1120, 1.0f, 640, 1120, 0},
      {1080, 1890, 1.6875f, 640, 1120, 0},
      {1080, 2340, 1.6875f, 640, 1387, 133.333f - (133.5f - 80)},
      {1536, 2048, 1.828571f, 840, 1120, 0},
      {1170, 2532, 1.828125f, 640, 1385, 132.513f - (132.5f - 80)},
  };
  // The two terms of adjY differ in rounding: 133.333 is half of 1386.667 - 1120, while 133.5 is
  // half of the rounded 1387 - 1120. Screens no taller than 1120 units get no offset.
  for (const auto& c : cases) {
    GameHarness h(c.w, c.h);
    bootToTitle(h);
    EXPECT_NEAR(MainEngine::stageScale, c.scale, 1e-4f);
    EXPECT_EQ(MainEngine::displayWidth, c.displayW);
    EXPECT_EQ(MainEngine::displayHeight, c.displayH);
    EXPECT_NEAR(controller()->currentScene()->adjY, c.adjY, 0.01f) << c.w << "x" << c.h;
  }
}
