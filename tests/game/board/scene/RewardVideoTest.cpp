/*
 * Runs a reward flow against a simulated video service and checks how often its grant runs for
 * each order of reward, close, failure and pause. The fixture boots a game, wakes the service and
 * registers one row whose grant and miss callbacks bump counters. A test requests that row, steps
 * frames so the service and the flow can react, steers or raises the outcome, then compares the
 * counters with the saved totals. Results arrive on later frames, so the checks come after the
 * steps.
 */
#include "board/scene/RewardVideo.h"

#include <gtest/gtest.h>

#include "data/StatusManager.h"
#include "engine/ads/Analytics.h"
#include "engine/core/Log.h"
#include "support/GameHarness.h"
#include "support/VideoService.h"

namespace {

using Outcome = engine::Mediation::Outcome;

// The reward contract with a counting row, against the simulated video service.
class RewardVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.frames(5);
    m = &awakenVideoService(h.world(), 0.5);
    flows = std::make_unique<RewardVideo>(life, [this] { ++missPops; });
    flows->addRow(kind, {"rewardDice3Hassha", "動画：サイコロ3発", &StatusManager::rewardDice3HasshaLog,
                         [this] { ++grants; }, nullptr});
    status = StatusManager::Instance();
    // The goal counter is compared as a difference from this baseline, while the paid log is
    // compared as an absolute count.
    goalsBefore = status->mokuhyouTasseiJoukyous[4];
  }
  void frames(int n) { h.frames(n); }
  int paid() const { return status->rewardDice3HasshaLog; }

  // Members are destroyed in reverse order, so the flow goes before the life token, and the
  // harness that holds the world goes last.
  GameHarness h;
  engine::Mediation* m = nullptr;
  std::shared_ptr<int> life = std::make_shared<int>(0);
  std::unique_ptr<RewardVideo> flows;
  StatusManager* status = nullptr;
  const RewardKind kind = RewardKind::rewardDice3Hassha;
  int grants = 0;
  int missPops = 0;
  int32_t goalsBefore = 0;
};

TEST_F(RewardVideoTest, EventOrdersDecideWhetherTheRewardIsPaid) {
  struct Case {
    const char* what;
    std::function<void(engine::Mediation&)> events;  // raised as the service would, mid-video
    int grants;
  };
  const Case cases[] = {
      {"reward and close before one step", [](engine::Mediation& v) {
         v.rewardedRewarded.raise("p");
         v.rewardedClosed.raise();
       }, 1},
      {"close alone", [](engine::Mediation& v) { v.rewardedClosed.raise(); }, 0},
      {"reward a step before the close", [this](engine::Mediation& v) {
         v.rewardedRewarded.raise("p");
         frames(1);
         v.rewardedClosed.raise();
       }, 1},
      {"reward after the close's step", [this](engine::Mediation& v) {
         v.rewardedClosed.raise();
         frames(1);
         v.rewardedRewarded.raise("p");
       }, 0},
  };
  // All cases share one flow. The grant counter restarts for each case, but the saved totals keep
  // adding up, so a request left open by one case would disturb the next.
  for (const Case& c : cases) {
    grants = 0;
    ASSERT_TRUE(flows->request(kind)) << c.what;
    frames(2);
    ASSERT_TRUE(m->showingRewarded()) << c.what;
    c.events(*m);
    frames(3);
    m->steer(Outcome::Closed);  // the panel goes; its own close reaches nobody now
    frames(3);
    EXPECT_EQ(grants, c.grants) << c.what;
    EXPECT_FALSE(flows->adFlg(kind)) << c.what << ": a grant uses the flag up";
    EXPECT_FALSE(flows->subscribed(kind)) << c.what;
  }
  // Two of the four cases pay, the ones where the reward came no later than the close's step, so
  // both totals rise by 2.
  EXPECT_EQ(paid(), 2);
  EXPECT_EQ(status->mokuhyouTasseiJoukyous[4], goalsBefore + 2);
  EXPECT_EQ(status->logEventNames.back(), "動画：サイコロ3発");
  EXPECT_EQ(status->logEventLevels.back(), "2");
  EXPECT_EQ(missPops, 0);
}

TEST_F(RewardVideoTest, AFailureThenAWatchedVideoPaysOnce) {
  // The outcome is set before the request, so the request itself is still accepted and the miss
  // popup comes from the failure that follows.
  m->steer(Outcome::Failed);
  ASSERT_TRUE(flows->request(kind));
  frames(3);
  EXPECT_EQ(missPops, 1);
  EXPECT_FALSE(flows->subscribed(kind)) << "no completion is left behind after FAILED";
  EXPECT_FALSE(VideoRewards::Instance()->isRewardAdPlaying);

  m->steer(Outcome::Watched);
  ASSERT_TRUE(flows->request(kind));
  frames(3);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(paid(), 1);
  EXPECT_EQ(status->mokuhyouTasseiJoukyous[4], goalsBefore + 1);
  // Two videos were requested but one was paid, so the analytics event must appear once.
  const auto& sent = h.world().module<engine::Analytics>().sentEvents();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "rewardDice3Hassha"), 1);
}

TEST_F(RewardVideoTest, NoVideoOpensTheFailedPopupAndSubscribesNothing) {
  m->setStock(false);
  h.frames(1);
  EXPECT_FALSE(flows->request(kind));
  EXPECT_EQ(missPops, 1);
  EXPECT_FALSE(flows->subscribed(kind));
  // The shared handler list is checked as well: a refused request must not leave a handler that a
  // later video could trigger.
  EXPECT_EQ(VideoRewards::Instance()->onRewardHandler.size(), 0u);
}

TEST_F(RewardVideoTest, ResultsWaitWhileTheApplicationIsInTheBackground) {
  ASSERT_TRUE(flows->request(kind));
  frames(2);
  // The pause comes before the outcome, so the watched result falls due while paused and has to be
  // held until the resume.
  h.world().applicationPause.raise(true);
  m->steer(Outcome::Watched);
  frames(10);
  EXPECT_EQ(grants, 0) << "nothing is delivered while paused";
  EXPECT_TRUE(VideoRewards::Instance()->isRewardAdPlaying);
  h.world().applicationPause.raise(false);
  frames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(VideoRewards::Instance()->isRewardAdPlaying);
}

TEST_F(RewardVideoTest, ACountdownRunOutIsAWatchedVideo) {
  ASSERT_TRUE(flows->request(kind));
  frames(2);
  EXPECT_TRUE(h.world().find("__mediationVideo")) << "the full-screen video is up";
  // No outcome is steered here; the video has to finish by itself within these frames.
  frames(40);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(h.world().find("__mediationVideo"));
}

}  // namespace
