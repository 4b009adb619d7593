/*
 * Drives the goal list on a running board by writing star counts and progress into the
 * StatusManager singleton, opening the list, letting frames pass and reading the row widgets back.
 * Values under test are written before the list opens, because the checks read what the rows show
 * after opening. Most presses are made by setting a bit in onButtonFlg and running a frame, which
 * exercises the board's reaction without any touch. One test sends real taps and drags instead, to
 * cover the step from finger to claim.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BoardFixture.h"
#include "../hud/HudTaps.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouChild.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouListNode.h"
#include "board/progression/MokuhyouListScroll.h"
#include "board/progression/MokutekichiPop.h"
#include "data/MokuhyouData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

// With the tutorials over, the board greets the player with the destination popup, which GoalBoard
// then has to dismiss.
void tutorialsDone(StatusManager& st) {
  st.tutorialFlg = SM::TUTORIAL_END_ALL;
}

// The board past its opening notices, the goal list open.
struct GoalBoard {
  // The fixture must stay the first member: members are initialised in declaration order, and the
  // two references below are taken from the scene it builds.
  BoardFixture b{tutorialsDone};
  GameScene& s = *b.scene;
  MokuhyouList& list = *s.uiLayerController->mokuhyouList;

  GoalBoard() {
    // Presses OK on the destination popup and gives it half a second to leave, so that it does not
    // stand over the list.
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
  }
  StatusManager& st() { return *StatusManager::Instance(); }
  void open() {
    list.open();
    b.seconds(0.6);
  }
  // Finds a row by the goal it is bound to, not by its place in the vector, and starts at 1
  // because entry 0 is empty. A missing row records a failure and hands back the first row, since
  // a reference must refer to something; the test runs on but has already failed.
  MokuhyouChild& row(int goal) {
    for (std::size_t i = 1; i < list.mokuhyouListNodes.size(); ++i)
      if (MokuhyouListNode* n = list.mokuhyouListNodes[i].get(); n && n->index == goal) return *n->mokuhyouChild;
    ADD_FAILURE() << "no row for goal " << goal;
    return *list.mokuhyouListNodes[1]->mokuhyouChild;
  }
  // The star argument counts from 0, so it equals the stars already held: with 3 stars the next
  // target is number 3, the fourth. The last valid value is 9.
  static int32_t target(int goal, int star) { return Pro::Instance()->mokuhyouDatas[goal]->getMokuhyou(star); }
};

bool clickable(const engine::Image& image) {
  const auto* b = image.gameObject().getComponent<engine::Button>();
  return b && b->interactable();
}

std::string spriteOf(const engine::Image& image) {
  return image.sprite() ? image.sprite()->name : "";
}

// Looks at the text's own flag only, so a closed parent does not matter, and a missing text counts
// as inactive.
bool active(const engine::Ref<engine::Text>& t) {
  return t && t->gameObject().activeSelf();
}

TEST(MokuhyouList, NineRowsRegisterInGoalOrderWithTheirPictures) {
  GoalBoard g;
  g.open();
  ASSERT_EQ(g.list.mokuhyouListNodes.size(), 10u) << "entry 0 empty, then goals 1 to 9";
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(g.list.mokuhyouListNodes[static_cast<std::size_t>(k)]->index, k);
    EXPECT_EQ(spriteOf(*g.row(k).thumbnailImage), "目標" + std::to_string(k));
  }
  MokuhyouListScroll& scroll = *g.list.mokuhyouListScroll;
  EXPECT_FLOAT_EQ(scroll.MIN_Y, scroll.rectTransform()->size().y * 0.5f);
  EXPECT_FLOAT_EQ(scroll.DISTANCE, scroll.MAX_Y - scroll.MIN_Y);
  EXPECT_GT(scroll.DISTANCE, 0) << "nine rows are taller than the screen";
}

TEST(MokuhyouList, ARowShowsStarsProgressTargetAndTheReceiveButton) {
  GoalBoard g;
  const int goal = 2;
  struct Case {
    const char* what;
    int32_t stars, progress;
  } cases[] = {
      {"nothing yet", 0, 0},
      {"below the first target", 0, GoalBoard::target(goal, 0) - 1},
      {"at the target", 0, GoalBoard::target(goal, 0)},
      {"above the target, some stars", 3, GoalBoard::target(goal, 3) + 7},
      {"below the fourth target", 3, GoalBoard::target(goal, 3) - 1},
      {"all ten stars", 10, 123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.st().mokuhyouTasseiStarNums[goal] = c.stars;
    g.st().mokuhyouTasseiJoukyous[goal] = c.progress;
    g.open();
    MokuhyouChild& r = g.row(goal);
    // With ten stars there is no further target, so the name is expected to keep the last one,
    // number 9.
    const int32_t t = GoalBoard::target(goal, c.stars < 10 ? c.stars : 9);
    EXPECT_EQ(r.nameText->text(), "2. 駅を" + std::to_string(t) + "回レベルアップしよう") << "the ○ names the target";
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(r.stars[static_cast<std::size_t>(k)]->gameObject().activeSelf(), k < c.stars) << "star " << k;
    const bool all = c.stars >= 10;
    // Progress above the target gives a ratio over 1, for example (t + 7) / t, which the
    // comparison caps at 1. With all stars the bar is full whatever the progress.
    const float fill = all ? 1.0f : static_cast<float>(c.progress) / static_cast<float>(t);
    EXPECT_FLOAT_EQ(r.mokuhyouTasseiBar->fillAmount(), std::min(fill, 1.0f));
    EXPECT_EQ(active(r.tasseiText), !all);
    EXPECT_EQ(active(r.mokuhyouText), !all);
    // Once all stars are held the two number texts are hidden, and the text that held the slash
    // shows the bare progress, 123456 in the last case.
    EXPECT_EQ(r.tasseiSlashText->text(), all ? std::to_string(c.progress) : "/");
    if (!all) {
      EXPECT_EQ(r.tasseiText->text(), std::to_string(c.progress));
      EXPECT_EQ(r.mokuhyouText->text(), std::to_string(t));
    }
    const bool claimable = !all && c.progress >= t;
    EXPECT_EQ(r.uketoruButton->gameObject().activeSelf(), !all);
    if (!all) {
      EXPECT_EQ(spriteOf(*r.uketoruButton), claimable ? "目標_報酬受け取りボタンa" : "目標_報酬受け取りボタンb");
      EXPECT_EQ(clickable(*r.uketoruButton), claimable);
    }
    g.list.close();
    g.b.seconds(0.6);
  }
}

TEST(MokuhyouList, ReceivingOnARowCreditsThatRowsGoalAndStartsTheReward) {
  GoalBoard g;
  g.st().playTime = 60 * GoalBoard::target(8, 0);  // goal 8 counts the minutes played
  for (int goal = 1; goal <= 9; ++goal) {
    SCOPED_TRACE(goal);
    // All nine goals are made claimable in each round, so a press credited to the wrong row shows
    // up as a star on another goal.
    for (int k = 1; k <= 9; ++k) {
      g.st().mokuhyouTasseiStarNums[k] = 0;
      g.st().mokuhyouTasseiJoukyous[k] = GoalBoard::target(k, 0);
    }
    g.open();
    g.row(goal).onButtonFlg = 1;
    g.b.frame();
    for (int k = 1; k <= 9; ++k)
      EXPECT_EQ(g.st().mokuhyouTasseiStarNums[k], k == goal ? 1 : 0) << "goal " << k;
    EXPECT_EQ(g.s.mokuhyouTasseiEvent, 1);
    EXPECT_FALSE(g.list.buttonEnable) << "the list closes in the same frame";
    // Cleared by hand so that the next round sees a fresh reward start; the wait lets the list
    // finish closing before it is opened again.
    g.s.mokuhyouTasseiEvent = 0;
    g.b.seconds(0.6);
  }
}

TEST(MokuhyouList, ATapClaimsButAHoldADragOrAnUnreachedTargetDoNot) {
  GoalBoard g;
  g.st().mokuhyouTasseiJoukyous[1] = GoalBoard::target(1, 0);
  g.st().mokuhyouTasseiJoukyous[2] = GoalBoard::target(2, 0) - 1;
  g.open();
  const glm::vec2 at = HudTaps::stageOf(g.row(1).uketoruButton->gameObject());
  HudTaps::tap(g.b, at, 12);  // 0.2 s: too long for a tap
  EXPECT_EQ(g.st().mokuhyouTasseiStarNums[1], 0);
  // The finger is down for only three frames, about 0.05 s, so time alone would make this a tap;
  // the 16 units of travel are what rule it out.
  g.b.down(0, HudTaps::pixel(g.b, at));
  g.b.frame(2);
  g.b.move(0, HudTaps::pixel(g.b, at + glm::vec2(0, -16)));
  g.b.frame(1);
  g.b.up(0, HudTaps::pixel(g.b, at + glm::vec2(0, -16)));
  g.b.frame(2);
  EXPECT_EQ(g.st().mokuhyouTasseiStarNums[1], 0) << "a drag of 16 units scrolls";
  // A stale bit on a row whose target is not reached claims nothing.
  g.row(2).onButtonFlg = 1;
  g.b.frame();
  EXPECT_EQ(g.st().mokuhyouTasseiStarNums[2], 0);
  EXPECT_EQ(g.s.mokuhyouTasseiEvent, 0);
  // The button's position is worked out again because the drag above may have scrolled the row.
  HudTaps::tap(g.b, HudTaps::stageOf(g.row(1).uketoruButton->gameObject()), 3);
  EXPECT_EQ(g.st().mokuhyouTasseiStarNums[1], 1);
  EXPECT_EQ(g.s.mokuhyouTasseiEvent, 1);
}

TEST(MokuhyouList, TheHeaderOpensItAndItsReturnClosesIt) {
  GoalBoard g;
  g.s.header->onButtonFlg = 4;
  g.b.seconds(0.6);
  ASSERT_TRUE(g.list.gameObject().activeInHierarchy());
  EXPECT_FALSE(g.s.header->header->raycastTarget()) << "the header bar lets taps through to the list";
  g.list.onButtonFlg = 1;
  g.b.seconds(0.7);
  EXPECT_FALSE(g.list.gameObject().activeInHierarchy());
  EXPECT_TRUE(g.s.header->header->raycastTarget());
}

}  // namespace
