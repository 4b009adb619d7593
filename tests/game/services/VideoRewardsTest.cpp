/*
 * Checks how interstitials are loaded, played and timed, using the game harness and a mediation
 * module that counts its loads. Each test wakes the video service in a fresh harness and moves
 * game time forward by seconds or frames. Results come back through the handler list, and the load
 * count shows when a new one was requested.
 */
#include "services/VideoRewards.h"

#include <gtest/gtest.h>

#include "app/SceneController.h"
#include "services/AdManager.h"
#include "services/PreInter.h"
#include "support/GameHarness.h"
#include "support/VideoService.h"

namespace {

bool titleUp() {
  SceneController* c = SceneController::Instance();
  return c->currentScene() && c->checkStartUp >= 1;
}

TEST(VideoRewardsTest, AnInterstitialLoadFailureIsRetriedAfterAPause) {
  GameHarness h;
  // The failure has to be armed before the service wakes, because waking it already requests the
  // first load.
  h.world().module<engine::Mediation>().failNextLoad();
  engine::Mediation& m = awakenVideoService(h.world());
  VideoRewards* video = VideoRewards::Instance();
  EXPECT_FALSE(video->isAvailable_InterAd()) << "the first load failed";
  const int loads = m.loadsRequested();
  // One second short of the pause nothing may be requested. The 2 s that follow end one second
  // past it, which leaves room for exactly one retry.
  h.seconds(video->interReloadSec - 1);
  EXPECT_EQ(m.loadsRequested(), loads);
  h.seconds(2);
  EXPECT_EQ(m.loadsRequested(), loads + 1);
  EXPECT_TRUE(video->isAvailable_InterAd()) << "a later interstitial is stocked again";
}

TEST(VideoRewardsTest, AnInterstitialPlaysAfterTheOneSecondPreRollAndReportsItsEnd) {
  GameHarness h;
  ASSERT_TRUE(h.until(titleUp));
  engine::Mediation& m = awakenVideoService(h.world(), 0.5);
  VideoRewards* video = VideoRewards::Instance();
  ASSERT_TRUE(video->isAvailable_InterAd());
  std::vector<INTERAD_RESULT> results;
  video->onInterAdHandler.add([&](INTERAD_RESULT r) { results.push_back(r); });
  // A large value makes the reset after the close visible.
  video->duration_Inter = 100;
  video->playInterstitial();
  ASSERT_TRUE(video->preInter);
  EXPECT_TRUE(video->preInter->isAnimationNow);
  EXPECT_TRUE(AdManager::Instance()->ignoreOneTimeInterAd) << "the slots were parked for the video";
  video->playInterstitial();  // within the pre-roll: no second routine
  // 30 frames end inside the one-second pre-roll, and the 35 after them, 65 in all, end beyond it.
  h.frames(30);
  EXPECT_FALSE(video->isInterAdPlaying) << "false during the pre-roll";
  EXPECT_FALSE(m.showing());
  h.frames(35);
  EXPECT_TRUE(video->isInterAdPlaying);
  EXPECT_TRUE(m.showing());
  ASSERT_TRUE(h.until([&] { return !results.empty(); }, 120));
  EXPECT_EQ(results, std::vector<INTERAD_RESULT>{INTERAD_RESULT::STOP});
  EXPECT_LT(video->duration_Inter, 1) << "a closed interstitial resets the clock";
  EXPECT_FALSE(video->preInter->isAnimationNow);
  EXPECT_EQ(m.loadsRequested(), 2) << "the next one is loaded after the close";
}

TEST(VideoRewardsTest, DurationsDoNotGrowInTheBackground) {
  GameHarness h;
  ASSERT_TRUE(h.until(titleUp));
  awakenVideoService(h.world());
  VideoRewards* video = VideoRewards::Instance();
  h.world().applicationPause.raise(true);
  const float before = video->duration_Inter;
  h.seconds(5);
  // Exact equality is meant: not even one frame's time may be added while paused.
  EXPECT_EQ(video->duration_Inter, before);
  h.world().applicationPause.raise(false);
  h.seconds(1);
  EXPECT_GT(video->duration_Inter, before);
}

}  // namespace
