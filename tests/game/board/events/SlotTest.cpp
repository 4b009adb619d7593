#include <cmath>
#include <string>
#include <vector>
#include <utility>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/BoardPop.h"
#include "board/events/DougaMissPop.h"
#include "board/events/RouletteEnsyutsu.h"
#include "board/events/EventStartEnsyutsu.h"
#include "board/events/SlotEnsyutsu.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/SlotTicketGetPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "support/SaveRows.h"

namespace {

float reelY(const engine::Ref<engine::GameObject>& strip) { return strip->transform().localPosition().y; }

}  // namespace

// Where a reel stopped at each position comes to rest and what it wins; a reel resting on a stop
// position counts it as passed, and one stopped at the lowest runs on to the top after the wrap.
TEST(Slot, StopsPerReel) {
  BoardFixture b;
  SlotEnsyutsu& s = *b.scene->slotEnsyutsu;
  s.open();
  b.frame();
  struct Case {
    bool left;
    float at;
    float rest;
    int32_t ticket;
  };
  for (const Case& c : {Case{true, 200, 159, 263}, Case{false, 200, 159, 265}, Case{true, 320, 159, 263},
                        Case{true, 100, -2, 266}, Case{false, -100, -163, 263}, Case{true, -400, -485, 265},
                        Case{false, -400, -485, 261}, Case{true, -485, 320, 262}, Case{false, -485, 320, 266},
                        Case{true, 481, 320, 262}}) {
    SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.at);
    s.slotFlg = 0;
    s.slotStart();
    s.slotFlg = 0;  // the reels alone, without the game's result scene
    engine::Ref<engine::GameObject>& strip = c.left ? s.mawaruL : s.mawaruR;
    strip->transform().setLocalY(c.at);
    if (c.left) {
      s.slotStopL();
      s.slotFlgR = 3;
    } else {
      s.slotStopR();
      s.slotFlgL = 3;
    }
    ASSERT_TRUE(b.h.until([&] { return (c.left ? s.slotFlgL : s.slotFlgR) == 3; }, 60)) << "the reel stops";
    b.seconds(0.3);
    EXPECT_FLOAT_EQ(reelY(strip), c.rest);
    EXPECT_EQ(s.getItemNos[c.left ? 0 : 1], c.ticket);
  }
}

// The result popup adds one of each ticket shown through the capped add: two equal tickets add
// two, and a count at 999 stays 999.
TEST(Slot, TheResultAddsBothTicketsCapped) {
  BoardFixture b;
  StatusManager& st = *b.scene->statusManager;
  SlotTicketGetPop& p = *b.scene->slotTicketGetPop;
  st.items[265] = 0;
  p.open({265, 265});
  EXPECT_EQ(st.items[265], 2);
  st.items[263] = 999;
  st.items[264] = 5;
  p.open({263, 264});
  EXPECT_EQ(st.items[263], 999);
  EXPECT_EQ(st.items[264], 6);
}

// The game from its start (the video's grant) to the saved tickets: stop bits outside state 4 are
// dropped; the reels have no time limit; the camera goes back to the cannon.
TEST(Slot, TheGameFromTheGrantToTheSavedTickets) {
  BoardFixture b;
  GameScene& g = *b.scene;
  SlotEnsyutsu& s = *g.slotEnsyutsu;
  g.slotKakuninPop->open();
  b.seconds(0.5);
  g.slotEventStart();
  b.frame();
  EXPECT_EQ(g.slotEvent, 1);
  EXPECT_FALSE(g.header->buttonEnable);
  EXPECT_FALSE(g.cameraViewer->cameraControlFlg);
  EXPECT_TRUE(g.slotKakuninPop->isShown()) << "the offer stays until the iris has closed";
  b.seconds(1.05);
  EXPECT_EQ(g.slotEvent, 2);
  EXPECT_TRUE(s.isShown());
  b.seconds(0.5);
  EXPECT_FALSE(g.slotKakuninPop->isShown());
  for (int i = 0; i < 30 && g.slotEvent < 4; ++i) {
    s.onButtonFlg = 3;
    b.frame(3);
  }
  EXPECT_EQ(s.slotFlgL, 1) << "no stop before the reels are the player's";
  EXPECT_EQ(s.slotFlgR, 1);
  ASSERT_EQ(g.slotEvent, 4);
  b.seconds(20);
  EXPECT_EQ(g.slotEvent, 4) << "no time limit";
  s.onButtonFlg = 3;
  b.frame();
  EXPECT_EQ(s.slotFlgL, 2);
  EXPECT_EQ(s.slotFlgR, 1) << "a right stop in the frame of a left one is dropped";
  s.onButtonFlg = 2;
  b.frame();
  ASSERT_TRUE(b.h.until([&] { return g.slotEvent == 0; }, 10 * 60));
  const std::vector<int32_t> won = s.getItemNos;
  EXPECT_TRUE(g.slotTicketGetPop->isShown());
  EXPECT_EQ(g.slotTicketGetPop->itemNos, won);
  EXPECT_TRUE(g.header->buttonEnable);
  EXPECT_TRUE(g.footer->buttonEnable);
  EXPECT_TRUE(g.cameraViewer->cameraControlFlg);
  s.onButtonFlg = 1;
  s.slotFlgL = 1;
  b.frame();
  EXPECT_EQ(s.slotFlgL, 1) << "after the result the stop bits are dropped";
  s.slotFlgL = 0;
  const auto savedItems = [&] { return saveRows(b.h.dataDir()).at("items").first; };
  const std::string before = savedItems();
  g.slotTicketGetPop->onButtonFlg = 1;
  b.seconds(1);
  EXPECT_FALSE(g.slotTicketGetPop->isShown());
  EXPECT_FALSE(s.isShown());
  EXPECT_NE(savedItems(), before) << "the new tickets are saved at once";
}

// Without a video the offer stays open under the video-failed popup and no game starts.
TEST(Slot, WithoutAVideoTheOfferStays) {
  BoardFixture b;
  GameScene& g = *b.scene;
  g.slotKakuninPop->open();
  b.seconds(0.5);
  g.slotKakuninPop->onButtonFlg = 2;
  b.seconds(0.5);
  EXPECT_TRUE(g.slotKakuninPop->isShown());
  EXPECT_TRUE(g.dougaMissPop->isShown());
  EXPECT_EQ(g.slotEvent, 0);
  g.slotKakuninPop->onButtonFlg = 4;
  b.seconds(0.6);
  EXPECT_FALSE(g.slotKakuninPop->isShown());
}

// The roulette and the slot cover the whole screen however wide or tall: down both sides and along
// the top and bottom edges no pixel is the board's own, as drawn before they opened.
TEST(PrizeGames, CoverAScreenOfAnyShape) {
  for (const auto& [w, h] : {std::pair{768, 1024}, std::pair{540, 1170}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    BoardFixture b({}, w, h);
    engine::RenderSystem& render = b.h.world().module<engine::RenderSystem>();
    ASSERT_TRUE(render.open("prizeGames", w, h, true));
    std::vector<std::pair<int, int>> edge;
    for (int k = 0; k < 32; ++k) {
      const int y = h * k / 32 + 2, x = w * k / 32 + 2;
      for (const auto& at : {std::pair{1, y}, std::pair{w - 2, y}, std::pair{x, 1}, std::pair{x, h - 2}})
        edge.push_back(at);
    }
    const auto pops = {static_cast<BoardPop*>(b.scene->rouletteEnsyutsu.get()),
                       static_cast<BoardPop*>(b.scene->slotEnsyutsu.get())};
    for (BoardPop* pop : pops) {
      SCOPED_TRACE(pop->gameObject().name());
      render.render();
      const engine::Bitmap before = render.capture();
      pop->open();
      b.seconds(1);
      render.render();
      const engine::Bitmap shot = render.capture();
      int board = 0;
      for (const auto& [x, y] : edge) {
        const engine::Color p = shot.at(x, y), q = before.at(x, y);
        board += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.03f;
      }
      EXPECT_EQ(board, 0) << "edge samples where the board shows";
      pop->close();
      b.seconds(1);
    }
  }
}
