#include <gtest/gtest.h>

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/hud/Tutorial.h"
#include "board/scene/GameScene.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "support/GameHarness.h"
#include "support/SaveRows.h"

namespace {

SceneController* controller() {
  return SceneController::Instance();
}

bool settledOn(const char* scene) {
  SceneController* c = controller();
  return c->currentScene() && c->currentScene()->gameObject().name() == scene &&
         c->currentScene()->started() && !c->isSceneChanging && !FadeManager::Instance()->isFading();
}

GameScene* board() {
  return dynamic_cast<GameScene*>(controller()->currentScene());
}

// Boots, waits on the title for `titleSeconds`, enters the board, waits for its first frame and
// then counts the tutorial as done.
void enterBoard(GameHarness& h, double titleSeconds) {
  ASSERT_TRUE(h.until([] { return settledOn("TitleScene") && controller()->checkStartUp >= 1; }));
  h.world().clock().shift(titleSeconds);
  controller()->toScene("GameScene");
  ASSERT_TRUE(h.until([] { return settledOn("GameScene") && board()->firstUpdateCompleteFlg; }));
  // The tutorial put behind at once: a game still in its opening earns no absences.
  StatusManager::Instance()->tutorialFlg = StatusManager::TUTORIAL_END_ALL;
  board()->tutorial->tutorialOpeningEvent = 0;
}

// Closes the destination notice, waits for the idle popup, checks that it offers about `amount` (give or take the seconds of a
// scene change), and presses its OK.
void takeIdleIncome(GameHarness& h, double amount) {
  // The idle popup waits for the destination notice of an arrival from the title.
  if (MokutekichiPop* p = board()->mokutekichiPop.get(); p && p->isShown()) p->onButtonFlg = 1;
  ASSERT_TRUE(h.until([] { return board() && board()->houchiPop->isShown(); }));
  EXPECT_GE(board()->houchiMoney, amount);
  EXPECT_LT(board()->houchiMoney, amount * 1.05 + 60);
  board()->houchiPop->onButtonFlg = 2;
  h.frames(1);
}

}  // namespace

TEST(GameSceneState, ANewGameEarnsOnTheBoardAndCreditsAbsencesOnResume) {
  GameHarness h;
  enterBoard(h, 600);
  StatusManager& s = *StatusManager::Instance();
  const double spec = s.spec;
  ASSERT_GT(spec, 0);
  EXPECT_DOUBLE_EQ(s.money, spec * s.playTime) << "the title time of a brand-new game is no absence";

  h.seconds(3.05);
  EXPECT_DOUBLE_EQ(s.money, spec * s.playTime);
  const int32_t played = s.playTime;
  ASSERT_GE(played, 2);

  h.world().applicationPause.raise(true);
  EXPECT_EQ(committedSaveRows(h.dataDir()).at("playTime").first, std::to_string(played))
      << "pausing saves, and the commit is on disk before the game goes to the background";
  h.world().clock().shift(600);
  h.world().applicationPause.raise(false);
  EXPECT_EQ(s.keikaSec, 600);
  EXPECT_EQ(s.worldHeartInterval, StatusManager::WORLD_HEART_INTERVAL_MAX - played - 600);
  EXPECT_DOUBLE_EQ(s.money, spec * played) << "the idle popup's OK takes the income";
  takeIdleIncome(h, spec * 600);
  EXPECT_NEAR(s.money, spec * (played + 600), spec * 2);
  EXPECT_EQ(Pro::Instance()->getDeactiveOK_money(), 1) << "the income has been collected";

  // Away long enough for the return to the title: the income is offered on the board once more
  // (the stamp was kept on the way), credited once, and saved.
  const double beforeAway = s.money;
  h.world().applicationPause.raise(true);
  h.world().clock().shift(20 * 60);
  h.world().applicationPause.raise(false);
  ASSERT_TRUE(h.until([] { return settledOn("TitleScene"); }));
  EXPECT_LT(s.money - beforeAway, spec * 30) << "not taken on the way";
  controller()->toScene("GameScene");
  ASSERT_TRUE(h.until([] { return settledOn("GameScene") && board()->firstUpdateCompleteFlg; }));
  const double atBoard = s.money;
  takeIdleIncome(h, spec * 1200);
  EXPECT_NEAR(s.money - atBoard, spec * 1200, spec * 30) << "nothing is credited twice";
  h.world().applicationPause.raise(true);
  EXPECT_DOUBLE_EQ(std::stod(saveRows(h.dataDir()).at("money").first), s.money) << "the pause saves it";
  h.world().applicationPause.raise(false);
}

TEST(GameSceneState, AResumeBeforeTheFirstFrameIsCountedOnce) {
  GameHarness h;
  enterBoard(h, 0);
  StatusManager& s = *StatusManager::Instance();
  h.world().applicationPause.raise(true);
  controller()->toScene("TitleScene");
  ASSERT_TRUE(h.until([] { return settledOn("TitleScene"); }));
  s.worldNejiInterval = 1000;
  s.dataSave();
  h.world().clock().shift(300);
  controller()->toScene("GameScene");
  ASSERT_TRUE(h.until([] { return board() && board()->started(); }));
  h.world().applicationPause.raise(false);  // back before the board's first frame
  ASSERT_TRUE(h.until([] { return settledOn("GameScene") && board()->firstUpdateCompleteFlg; }));
  EXPECT_GE(s.worldNejiInterval, 1000 - 300 - 15);
  EXPECT_LE(s.worldNejiInterval, 1000 - 300);
}
