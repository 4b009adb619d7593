#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/MiniGameMasPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"

namespace {

// Whatever lures were left from an earlier visit, the square hands over exactly 5, 0 and 0 and
// leaves for the lure minigame.
TEST(MiniGameMas, TheSquareSetsTheLuresToFiveNoneNoneAndLeavesForTheMinigame) {
  const int32_t left[][3] = {{0, 0, 0}, {3, 7, 9}, {12, 0, 4}};
  for (const auto& before : left) {
    BoardFixture b;
    GameScene& s = *b.scene;
    std::vector<int32_t>& items = s.statusManager->items;
    for (int k = 0; k < 3; ++k)
      items[static_cast<std::size_t>(251 + k)] = before[k];
    s.setMiniGameEventMasPopOpenFlg();
    b.frame(2);
    ASSERT_TRUE(s.miniGameMasPop->isShown());
    s.miniGameMasPop->onButtonFlg = 1;
    b.frame();
    EXPECT_EQ(items[251], 5);
    EXPECT_EQ(items[252], 0);
    EXPECT_EQ(items[253], 0);
    EXPECT_FALSE(s.header->buttonEnable);
    EXPECT_FALSE(s.footer->buttonEnable);
    EXPECT_TRUE(b.h.until([] { return BoardFixture::settledOn("PenguinGetScene"); }));
  }
}

}  // namespace
