/*
 * Checks how a door on the board is unlocked: the popup with its condition and price, the payment,
 * the removal that follows and the notice with its stamp. The tests set stations, money and items
 * in StatusManager, then open a popup and write its button bits. A payment marks the door in items
 * and puts ojamaKaihouEvent at 1; frames carry that number up to 8, where a last popup waits for
 * the OK that reloads the scene.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/events/OjamaJouken.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/events/OjamaKaihouPop.h"
#include "board/events/OjamaPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// One number serves both as the door's key in the lookups and as its index in items, where 1 means
// opened.
constexpr int32_t kDoor = 201;

// Builds stations 1 to n and clears the rest, so a later call can also lower the count. Entry 0 is
// left alone because stations are counted from 1.
void buildStations(StatusManager& st, int32_t n) {
  for (std::size_t s = 1; s < st.stationLevels.size(); ++s)
    st.stationLevels[s] = static_cast<int32_t>(s) <= n ? 1 : 0;
}

TEST(OjamaPop, TheConditionPriceAndUnlockButtonFollowStationsAndMoney) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const int32_t r = OjamaJouken::of(kDoor).required;
  // The first case builds r - 2 stations; a smaller r would make that count negative and the
  // expected text wrong.
  ASSERT_GE(r, 2) << "door 1 asks for some stations";
  const double price = Pro::Instance()->getOjamaKaihouPrice(kDoor);
  struct Case {
    int32_t built;
    double money;
    bool tick, clickable;
  };
  const Case cases[] = {
      {r - 2, price * 10, false, false},  // two to build, whatever the money
      {r, price - 1, true, false},        // met, not affordable
      {r, price, true, true},
      {r + 1, price * 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.built);
    buildStations(*s.statusManager, c.built);
    s.statusManager->money = c.money;
    // No frame runs between opening and the checks, so open() itself must fill in the texts, the
    // tick and the button from the stations and money set just before.
    s.ojamaPop->open(kDoor);
    OjamaPop& p = *s.ojamaPop;
    EXPECT_EQ(p.joukenText1->text(), "駅を" + std::to_string(r) + "つ建設する");
    EXPECT_EQ(p.joukenText2->text(),
              c.built >= r ? std::string("条件達成！") : "あと" + std::to_string(r - c.built) + "つ建設する");
    // The tick follows the stations alone, while the button also needs the price: with r stations
    // and one coin too few, the tick shows and the button stays grey.
    EXPECT_EQ(p.checkImage1->gameObject().activeSelf(), c.tick);
    EXPECT_EQ(p.kaihouButton->gameObject().getComponent<engine::Button>()->interactable(), c.clickable);
    ASSERT_NE(p.kaihouButton->sprite(), nullptr);
    EXPECT_EQ(p.kaihouButton->sprite()->name, c.clickable ? "扉解放ポップ_解放ボタンa" : "扉解放ポップ_解放ボタンb");
    p.close();
    b.frame(30);
  }
}

// The lookup after a station is built keeps equality; the payment opens the door picked, even
// with more stations built than it asks for.
TEST(OjamaKaihou, APaymentOpensThePickedDoorWhateverTheCount) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const int32_t r = OjamaJouken::of(kDoor).required;
  const MapData* cell = Pro::Instance()->getOjamaMapData(kDoor);
  // The index must be above 0, because 0 is the lookup's answer for no door.
  ASSERT_TRUE(cell && cell->railIndex() > 0);
  buildStations(*s.statusManager, r);
  s.statusManager->items[kDoor] = 0;
  EXPECT_EQ(s.getOjamaKaihouRailIndex(), cell->railIndex());
  // The lookup also marks the door as opened, which is why the entry is set back to 0 before each
  // further step.
  EXPECT_EQ(s.statusManager->items[kDoor], 1);
  buildStations(*s.statusManager, r + 2);
  s.statusManager->items[kDoor] = 0;
  EXPECT_EQ(s.getOjamaKaihouRailIndex(), 0) << "the notice only for the count just reached";
  EXPECT_EQ(s.statusManager->items[kDoor], 0);

  const double price = Pro::Instance()->getOjamaKaihouPrice(kDoor);
  s.statusManager->money = price + 100;
  const int32_t level = s.statusManager->ojamaKaihouLevel;
  s.ojamaPop->open(kDoor);
  b.frame(30);
  s.ojamaPop->onButtonFlg = 4;
  b.frame();
  EXPECT_EQ(s.ojamaKaihouRailIndex, cell->railIndex());
  EXPECT_EQ(s.statusManager->items[kDoor], 1);
  EXPECT_EQ(s.statusManager->ojamaKaihouLevel, level + 1);
  // The price is taken out of price + 100, so about 100 remains; the tolerance leaves room for
  // income during the frames in between.
  EXPECT_NEAR(s.statusManager->money, 100, 10);
  EXPECT_EQ(s.ojamaKaihouEvent, 1);
}

TEST(OjamaKaihou, TheRemovalRunsItsTimingsAndItsOkReloadsTheBoard) {
  BoardFixture b;
  GameScene& s = *b.scene;
  const MapData* cell = Pro::Instance()->getOjamaMapData(kDoor);
  ASSERT_TRUE(cell);
  s.ojamaKaihouRailIndex = cell->railIndex();
  s.statusManager->ojamaKaihouLevel = 1;
  // Entering at state 2 with the door's rail index set by hand skips the payment and gives the
  // first wait a known beginning.
  s.ojamaKaihouEvent = 2;
  s.ojamaKaihouEventKeikaTime = 0;
  // Each state's wait, measured in frames from the step before.
  const std::pair<float, int32_t> steps[] = {{1, 3}, {1, 4}, {7, 5}, {2, 6}, {1, 7}, {5, 8}};
  // A pair is a wait and the state it leads to: {7, 5} means 5 comes 420 frames after 4. The cap
  // of 600 frames lies above the longest wait, so a stuck event fails instead of hanging.
  for (const auto& [seconds, state] : steps) {
    int frames = 0;
    while (s.ojamaKaihouEvent != state && frames < 60 * 10) {
      b.frame();
      ++frames;
    }
    EXPECT_EQ(s.ojamaKaihouEvent, state);
    EXPECT_NEAR(frames / 60.0f, seconds, 0.05f) << state;
    if (state == 5) {
      EXPECT_TRUE(s.whiteOutEnsyutsu->isShown());
    }
  }
  const Pro& pro = *Pro::Instance();
  const int32_t taken = pro.mapDatas[static_cast<std::size_t>(s.statusManager->trainPlaceY)]
                                    [static_cast<std::size_t>(s.statusManager->trainPlaceX)]
                                        .railIndex();
  EXPECT_EQ(s.statusManager->railItemGetFlg[static_cast<std::size_t>(taken)], 1) << "the train's square is taken";
  ASSERT_TRUE(s.ojamaKaihouPop->isShown());
  // The old board is known by its handle: a new one may be made where it stood.
  const engine::Ref<GameScene> old(&s);
  s.ojamaKaihouPop->onButtonFlg = 1;
  b.frame();
  // The old handle must be empty first: the old board belongs to a scene of the same name and
  // could otherwise satisfy the other two conditions.
  EXPECT_TRUE(b.h.until([&old] { return !old && BoardFixture::settledOn("GameScene") && BoardFixture::board(); }));
}

TEST(OjamaKaihouOshirase, TheStampGrowsInAfterASecond) {
  BoardFixture b;
  GameScene& s = *b.scene;
  OjamaKaihouOshirasePop& p = *s.ojamaKaihouOshirasePop;
  p.open(kDoor, false);
  EXPECT_FLOAT_EQ(p.checkImage1->gameObject().transform().localScale().x, 1);
  p.open(kDoor, true);
  EXPECT_FLOAT_EQ(p.checkImage1->gameObject().transform().localScale().x, 0);
  b.seconds(1.5);
  // The stamp overshoots on its way in: it is above 1.2 after 1.5 s and back to 1 by 2.1 s. Opened
  // with false, it stands at full size at once.
  EXPECT_GT(p.checkImage1->gameObject().transform().localScale().x, 1.2f);
  b.seconds(0.6);
  EXPECT_NEAR(p.checkImage1->gameObject().transform().localScale().x, 1, 0.01f);
  p.onButtonFlg = 1;
  b.frame(30);
  EXPECT_FALSE(p.isShown());
}

}  // namespace
