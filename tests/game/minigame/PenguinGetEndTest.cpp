#include <gtest/gtest.h>

#include "app/SceneController.h"
#include "board/world/Penguin.h"
#include "engine/ui/Image.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"

namespace {

constexpr const char* kWhistle = "ミニゲーム_笛の音";

void clearField(PenguinGetScene& s) {
  for (auto& p : s.penguins)
    p->gameObject().setActive(false);
}

bool dropAt(MinigameFixture& m, glm::vec3 at) {
  m.scene->catchNo = 1;
  const bool dropped = m.scene->itemDrop(m.pointerOver(at));
  m.scene->catchNo = 0;
  return dropped;
}

// The end needs all three: the stock out, nobody busy, nothing on the ice.
TEST(PenguinGetEnd, TheEndTestNeedsAnEmptyStockAnIdleFieldAndBareIce) {
  struct Case {
    const char* what;
    int stock;
    bool busyPenguin;
    bool lureShown;
    bool ends;
  };
  const Case cases[] = {{"all clear", 0, false, false, true},
                        {"a lure in stock", 1, false, false, false},
                        {"a penguin carrying", 0, true, false, false},
                        {"a lure on the ice", 0, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MinigameFixture m;
    clearField(*m.scene);
    if (c.lureShown) {
      ASSERT_TRUE(dropAt(m, {0, 0, 0}));
    }
    m.status().items[251] = c.stock;
    if (c.busyPenguin) {
      Penguin& p = *m.scene->penguins[0];
      p.gameObject().setActive(true);
      p.itemGetFlg = true;
    }
    EXPECT_EQ(m.scene->isGameEnd(), c.ends);
  }
}

// A station entry counts the penguin by kind and refreshes the header; the last one, with the
// stock out and nothing left, ends the game: whistle, finish banner, bars off, the result 2 s later.
TEST(PenguinGetEnd, TheLastStationEntryEndsTheGameAndOpensTheResultTwoSecondsLater) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 0; });
  clearField(*m.scene);
  Penguin& gold = *m.scene->penguins[65];
  ASSERT_EQ(gold.penguinNo, 5);
  const int whistles = MinigameFixture::played(kWhistle);
  m.scene->penguinStationIn(gold);
  EXPECT_EQ(m.scene->penguinGetNums[5], 1);
  EXPECT_EQ(m.scene->penguinGetSceneHeader->goldPenguinCount, 1);
  EXPECT_TRUE(m.scene->gameEndFlg);
  EXPECT_FALSE(m.scene->penguinGetSceneFooter->buttonEnable);
  EXPECT_FALSE(m.scene->penguinGetSceneHeader->buttonEnable);
  m.seconds(1.9);
  EXPECT_EQ(MinigameFixture::played(kWhistle) - whistles, 1);
  EXPECT_FALSE(m.scene->penguinGetResultEnsyutsu->gameObject().activeSelf());
  m.seconds(0.2);
  EXPECT_TRUE(m.scene->penguinGetResultEnsyutsu->gameObject().activeSelf());
  EXPECT_EQ(m.scene->penguinGetResultEnsyutsu->result.totalPoint, 3);
}

// Mended: the carrier of the last lure gets in while its lure is still shown; the game ends when
// the lure vanishes, once.
TEST(PenguinGetEnd, TheGameEndsWhenTheLastLureVanishesAfterItsCarrierGotIn) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 1; });
  clearField(*m.scene);
  ASSERT_TRUE(dropAt(m, {0, 0, 0}));
  ASSERT_EQ(m.status().items[251], 0);
  Penguin& p = *m.scene->penguins[0];
  m.scene->penguinGetItemHakken(0, p);
  m.scene->getItem(0, p);
  m.seconds(4);
  const int whistles = MinigameFixture::played(kWhistle);
  m.scene->penguinStationIn(p);
  EXPECT_FALSE(m.scene->gameEndFlg);
  m.seconds(1.1);
  EXPECT_FALSE(m.scene->penguinGetItems[0]->gameObject().activeSelf());
  EXPECT_TRUE(m.scene->gameEndFlg);
  m.seconds(3);
  EXPECT_EQ(MinigameFixture::played(kWhistle) - whistles, 1);
  EXPECT_TRUE(m.scene->penguinGetResultEnsyutsu->gameObject().activeSelf());
  // Later entries and vanishings end nothing again.
  m.scene->penguinStationIn(p);
  m.frame();
  EXPECT_EQ(MinigameFixture::played(kWhistle) - whistles, 1);
}

// The result's OK waits out a scene fade and then returns to the board.
TEST(PenguinGetEnd, TheResultOkIsDroppedDuringAFadeAndLaterReturnsToTheBoard) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 0; });
  clearField(*m.scene);
  m.scene->penguinStationIn(*m.scene->penguins[0]);
  m.seconds(8);
  PenguinGetResultEnsyutsu& r = *m.scene->penguinGetResultEnsyutsu;
  ASSERT_TRUE(r.okButton->gameObject().activeSelf());
  FadeManager* fade = FadeManager::Instance();
  fade->LoadRoom(0.5f);
  m.frame();
  ASSERT_TRUE(fade->isFading());
  r.onButtonFlg = 1;
  m.frame();
  EXPECT_EQ(r.onButtonFlg, 0);
  EXPECT_FALSE(SceneController::Instance()->isSceneChanging);
  ASSERT_TRUE(m.h.until([fade] { return !fade->isFading(); }));
  r.onButtonFlg = 1;
  m.frame();
  EXPECT_TRUE(SceneController::Instance()->isSceneChanging);
  EXPECT_TRUE(m.h.until([] { return MinigameFixture::settledOn("GameScene"); }));
}

}  // namespace
