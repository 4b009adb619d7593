#include <gtest/gtest.h>

#include "app/SceneController.h"
#include "board/scene/GameScene.h"
#include "board/world/Penguin.h"
#include "engine/assets/SpriteCheck.h"
#include "engine/ui/Image.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetHelpPop.h"
#include "minigame/PenguinGetItem.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "minigame/PenguinGetSceneHeader.h"
#include "support/SaveRows.h"

namespace {

// Presses the lure button and lets go with the icon over a world point.
void dragLureTo(MinigameFixture& m, glm::vec3 at) {
  const glm::vec2 button = MinigameFixture::pixelsOf({0, -495});
  m.down(button);
  m.frame();
  const glm::vec2 target = MinigameFixture::pixelsOf(m.pointerOver(at));
  m.move((button + target) * 0.5f);
  m.frame();
  m.move(target);
  m.frame();
  m.up(target);
  m.frame();
}

// A whole game: five lures on the crowd, each found and carried home; every discovery brings a
// new penguin; the game ends, the result scores the catch, and its OK returns to the board with
// the best score saved.
TEST(PenguinGetPlay, FiveLuresOnTheCrowdEndInTheResultAndOkReturnsToTheBoard) {
  engine::SpriteCheck::reset();
  MinigameFixture m;
  PenguinGetScene& s = *m.scene;
  for (int i = 0; i < 5; ++i) {
    dragLureTo(m, {0, 0, -6.0f + 3.0f * static_cast<float>(i)});
    m.seconds(0.5);
  }
  EXPECT_EQ(m.status().items[251], 0);
  EXPECT_EQ(s.penguinGetItems.size(), 5u);
  ASSERT_TRUE(m.h.until([&s] { return s.gameEndFlg; }, 60 * 120));
  const int entered = static_cast<int>(s.stationInPenguins.size());
  EXPECT_GE(entered, 1);
  EXPECT_EQ(static_cast<int>(s.penguins.size()), 80 + entered);
  int counted = 0;
  for (int n : s.penguinGetNums)
    counted += n;
  EXPECT_EQ(counted, entered);
  ASSERT_TRUE(m.h.until([&s] { return s.penguinGetResultEnsyutsu->okButton->gameObject().activeInHierarchy(); }, 60 * 10));
  const PenguinGetSceneHeader& h = *s.penguinGetSceneHeader;
  const int total = h.normalPenguinCount + 3 * h.goldPenguinCount - h.yokubariPenguinCount;
  EXPECT_EQ(s.penguinGetResultEnsyutsu->result.totalPoint, total);
  EXPECT_EQ(m.status().penguinGetBestScore, std::max(total, 0));
  s.penguinGetResultEnsyutsu->onButtonFlg = 1;
  ASSERT_TRUE(m.h.until([] { return MinigameFixture::settledOn("GameScene"); }));
  EXPECT_EQ(engine::SpriteCheck::withoutSource(), std::vector<std::string>{});
  const auto rows = saveRows(m.h.dataDir());
  ASSERT_TRUE(rows.count("penguinGetBestScore"));
  EXPECT_EQ(rows.at("penguinGetBestScore").first, std::to_string(std::max(total, 0)));
}

// The help button opens the how-to-play popup over the running game; its close button closes it,
// and the game's end closes it too.
TEST(PenguinGetPlay, HelpOpensOverTheGameAndTheEndClosesIt) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 0; });
  PenguinGetScene& s = *m.scene;
  s.penguinGetSceneHeader->onButtonFlg = 1;
  m.seconds(0.5);
  PenguinGetHelpPop& help = *s.penguinGetHelpPop;
  ASSERT_TRUE(help.gameObject().activeSelf());
  help.onButtonFlg = 2;
  m.seconds(0.5);
  EXPECT_FALSE(help.gameObject().activeSelf());
  s.penguinGetSceneHeader->onButtonFlg = 1;
  m.seconds(0.5);
  ASSERT_TRUE(help.gameObject().activeSelf());
  for (auto& p : s.penguins)
    p->gameObject().setActive(false);
  s.penguinStationIn(*s.penguins[0]);
  m.seconds(0.5);
  EXPECT_FALSE(help.gameObject().activeSelf());
}

}  // namespace
