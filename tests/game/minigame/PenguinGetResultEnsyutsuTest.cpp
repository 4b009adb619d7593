/*
 * Checks the minigame's result step in three ways: the scoring arithmetic by itself, the timed
 * reveal on a running scene, and the layout after init. The static score call takes the best score
 * by reference and updates it in place. The reveal test feeds catch counts through the header,
 * calls open and then advances the clock step by step, so its checks depend on that order.
 */
#include <gtest/gtest.h>

#include "app/WritingStyle.h"
#include "board/world/Penguin.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneHeader.h"

namespace {

TEST(PenguinGetResultEnsyutsu, ScoresAgainstTheBest) {
  struct Case {
    int normal, gold, greedy, best;
    int total;
    bool isBest;
    int bestAfter;
  };
  // The total is normal + 3 × gold − greedy: 10 + 6 − 3 = 13 only ties a best of 13, so it is no
  // new best, while 11 + 6 − 3 = 14 is. A total below zero is reported as it is but leaves the
  // best at 0.
  const Case cases[] = {{10, 2, 3, 13, 13, false, 13},
                        {11, 2, 3, 13, 14, true, 14},
                        {0, 0, 4, 0, -4, false, 0},
                        {0, 0, 0, 0, 0, false, 0},
                        {1, 0, 0, 0, 1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal << "/" << c.gold << "/" << c.greedy << " best " << c.best);
    int best = c.best;
    const auto r = PenguinGetResultEnsyutsu::score(c.normal, c.gold, c.greedy, best);
    EXPECT_EQ(r.totalPoint, c.total);
    EXPECT_EQ(r.isBestScore, c.isBest);
    EXPECT_EQ(best, c.bestAfter);
  }
  // Money is the rate × 60 × the total, 2.5 × 60 × 10 = 1500, and is not cut off at zero for a
  // negative total.
  EXPECT_DOUBLE_EQ(PenguinGetResultEnsyutsu::money(2.5, 10), 1500);
  EXPECT_DOUBLE_EQ(PenguinGetResultEnsyutsu::money(2.5, -4), -600);
}

// The reveals, one a second: counts, total with the badge, its copies, money and best, buttons.
TEST(PenguinGetResultEnsyutsu, RevealsOneStepASecondAndKeepsTheNewBest) {
  MinigameFixture m([](StatusManager& s) {
    s.items[251] = 0;
    s.penguinGetBestScore = 13;
  });
  PenguinGetScene& s = *m.scene;
  for (auto& p : s.penguins)
    p->gameObject().setActive(false);
  // Slots 0 to 4 add up to the normal count, 5 + 6 = 11; slot 5 holds the 2 gold and slot 6 the 3
  // greedy, so the total is 11 + 6 − 3 = 14. headerUpdate must gather them before open scores
  // them.
  s.penguinGetNums = {5, 6, 0, 0, 0, 2, 3};
  s.penguinGetSceneHeader->headerUpdate();
  PenguinGetResultEnsyutsu& r = *s.penguinGetResultEnsyutsu;
  r.open();
  // Score and stored best are settled in open itself, before anything is revealed.
  EXPECT_EQ(r.result.totalPoint, 14);
  EXPECT_EQ(m.status().penguinGetBestScore, 14);
  EXPECT_FALSE(r.normalPenguinCountText->gameObject().activeSelf());
  EXPECT_FALSE(r.okButton->gameObject().activeSelf());
  // The extra 0.05 s puts this and the later whole-second checks just after a step.
  m.seconds(1.05);
  EXPECT_EQ(r.normalPenguinCountText->text(), "11");
  EXPECT_EQ(r.goldPenguinCountText->text(), "2");
  EXPECT_EQ(r.yokubariPenguinCountText->text(), "3");
  EXPECT_FALSE(r.totalPointText->gameObject().activeSelf());
  EXPECT_FALSE(s.penguinGet->activeSelf());
  m.seconds(1);
  EXPECT_EQ(r.totalPointText->text(), "14");
  EXPECT_TRUE(r.bestPointImage->gameObject().activeSelf());
  m.seconds(1);
  EXPECT_EQ(r.timePointText1->text(), "14");
  EXPECT_EQ(r.timePointText2->text(), "14");
  m.seconds(1);
  const auto money = WritingStyle::convertMoneyStyleArray(m.status().spec * 60 * 14, true);
  EXPECT_EQ(r.totalMoneyText1->text(), money[0]);
  EXPECT_EQ(r.totalMoneyText3->text(), money[2]);
  EXPECT_EQ(r.bestPointText->text(), "14");
  EXPECT_FALSE(r.okButton->gameObject().activeSelf());
  m.seconds(1);
  EXPECT_TRUE(r.okButton->gameObject().activeSelf());
  EXPECT_TRUE(r.shareButton->gameObject().activeSelf());
}

// Review mode keeps the compact layout without the rectangle's frame.
TEST(PenguinGetResultEnsyutsu, CompactLayoutWithoutTheAdFrame) {
  MinigameFixture m;
  PenguinGetResultEnsyutsu& r = *m.scene->penguinGetResultEnsyutsu;
  r.init();
  EXPECT_FALSE(r.rectanWaku->gameObject().activeSelf());
  EXPECT_EQ(r.resultWaku->gameObject().rectTransform()->anchoredPosition().y, 186);
  EXPECT_EQ(r.okButton->gameObject().rectTransform()->anchoredPosition().y, -330);
  EXPECT_EQ(r.shareButton->gameObject().rectTransform()->anchoredPosition().y, 125);
}

}  // namespace
