#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/EventPop.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/events/MiniGameMasPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/RewardMasPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/Train1.h"
#include "data/Pro.h"

namespace {

const MapData* findSquare(int32_t itemNo) {
  for (const auto& row : Pro::Instance()->mapDatas)
    for (const MapData& c : row)
      if (c.masType() == 3 && c.itemNo() == itemNo) return &c;
  return nullptr;
}

// A press as a player makes it: only while the popup is shown with its buttons enabled.
template <class T>
void pressFirstButton(const engine::Ref<T>& pop, int32_t bit = 1) {
  if (T* p = pop.get(); p && p->gameObject().activeInHierarchy() && p->buttonEnable) p->onButtonFlg = bit;
}

}  // namespace

// A ride that ends on an event square leaves the board free once its sequence has been played
// through (or, where the sequence is not built yet, once its stand-in popup is closed): the next
// ride can end on the next square. The reward, thanksgiving, bank and minigame squares have their
// own tests.
TEST(EventSquares, EveryEventSquareHandsTheBoardBack) {
  BoardFixture b;
  GameScene& s = *b.scene;
  for (int32_t itemNo : {301, 302, 303}) {
    SCOPED_TRACE(itemNo);
    const MapData* square = findSquare(itemNo);
    ASSERT_NE(square, nullptr) << "the board has this square";
    s.train1->masDispatch(*square);
    s.diceEvent = 10;
    for (int i = 0; i < 60 * 40 && (i < 60 * 2 || s.ensyutsuFlg); ++i) {
      pressFirstButton(s.eventPop, 2);
      pressFirstButton(s.takaraBigSmallEventKakuninPop);
      pressFirstButton(s.coinHeartNejiMasKakuninPop);
      pressFirstButton(s.coinHeartNejiMasKanryouPop);
      pressFirstButton(s.penguinMoneyEventPop);
      pressFirstButton(s.takaraBigSmallEventPop);
      pressFirstButton(s.coinHeartNejiMasPop);
      pressFirstButton(s.rewardMasPop);
      pressFirstButton(s.kansyasaiMasPop);
      pressFirstButton(s.penguinBankMasPop);
      pressFirstButton(s.miniGameMasPop);
      b.frame();
    }
    EXPECT_EQ(s.diceEvent, 0);
    EXPECT_FALSE(s.ensyutsuFlg) << "the board is not busy";
    EXPECT_TRUE(s.cameraViewer->cameraControlFlg);
    EXPECT_TRUE(s.footer->buttonEnable);
    EXPECT_TRUE(s.header->buttonEnable);
  }
}
