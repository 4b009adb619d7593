/*
 * Checks the treasure ticket table and follows a chest from its popup to the restored board. The
 * first test calls the table directly; the second drives the scene through its popup flags and
 * reads state at fixed moments, so its waits form one timeline and changing one shifts every check
 * after it.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/TakaraGetKanryouEnsyutsu.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/TakaraGet.h"
#include "board/world/Train1.h"

TEST(TakaraGetEvent, TicketThresholds) {
  struct Case {
    int32_t roll, item;
  };
  // Both edges of each band are tried: six bands of 14 rolls, then 85 to 100 as the last with 16,
  // so a limit off by one fails.
  for (const Case& c : {Case{1, 261}, Case{14, 261}, Case{15, 262}, Case{28, 262}, Case{29, 263}, Case{42, 263},
                        Case{43, 264}, Case{56, 264}, Case{57, 265}, Case{70, 265}, Case{71, 266}, Case{84, 266},
                        Case{85, 267}, Case{100, 267}})
    EXPECT_EQ(GameScene::takaraGetTicket(c.roll), c.item) << c.roll;
}

// The popup grants nothing; its OK opens the chest with the ticket already in the inventory, the
// white-out covers the presentation's opening, and the board comes back with both cars.
TEST(TakaraGetEvent, FromThePopupToTheBoard) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const std::vector<int32_t> before = s.statusManager->items;
  s.setTakaraGetPopOpenFlg();
  b.seconds(0.5);
  ASSERT_TRUE(s.takaraGetPop->isShown());
  EXPECT_EQ(s.statusManager->items, before) << "the popup grants nothing";
  s.takaraGetPop->onButtonFlg = 1;
  b.frame();
  ASSERT_EQ(s.takaraGetEvent, 1);
  const int32_t ticket = s.takaraGetItemNo;
  // The ticket depends on a roll, so the test takes whichever came and checks its range before
  // using it as an index.
  ASSERT_GE(ticket, 261);
  ASSERT_LE(ticket, 267);
  EXPECT_EQ(s.statusManager->items[static_cast<std::size_t>(ticket)], before[static_cast<std::size_t>(ticket)] + 1)
      << "granted before anything is shown";
  EXPECT_TRUE(s.takaraGet->gameObject().activeSelf());
  EXPECT_FALSE(s.train1->gameObject().activeSelf());
  EXPECT_FALSE(s.cameraViewer->cameraControlFlg);
  // The two waits bracket the white-out's start, which must fall between 6.9 and 7.1 s after the
  // frame that opened the chest.
  b.seconds(6.9);
  EXPECT_FALSE(s.whiteOutEnsyutsu->gameObject().activeSelf());
  b.seconds(0.2);
  EXPECT_TRUE(s.whiteOutEnsyutsu->gameObject().activeSelf());
  b.seconds(1);
  EXPECT_TRUE(s.takaraGetKanryouEnsyutsu->isShown());
  EXPECT_EQ(s.takaraGetKanryouEnsyutsu->itemNo, ticket);
  b.seconds(1);
  EXPECT_EQ(s.takaraGetEvent, 0);
  EXPECT_FALSE(s.takaraGet->gameObject().activeSelf());
  EXPECT_TRUE(s.train1->gameObject().activeSelf());
  EXPECT_TRUE(s.header->buttonEnable);
  EXPECT_TRUE(s.footer->buttonEnable);
  EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
  EXPECT_TRUE(s.takaraGetKanryouEnsyutsu->isShown()) << "the presentation waits for its OK";
}
