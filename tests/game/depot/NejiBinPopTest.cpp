/*
 * Drives the bottle popup and the three-card part choice of a booted depot. The player state lives
 * in the StatusManager singleton: a test writes wallet, bottle or part levels there, has the popup
 * read them again, and compares its texts, sprites and active flags. Presses go in through the
 * popup's own handlers or its button fields and take effect as frames run. Time passes only
 * through the fixture, so a number of frames stands for an exact length of press.
 */
#include <gtest/gtest.h>

#include "depot/DepotArt.h"
#include "depot/NejiBinPop.h"
#include "depot/NejiSeibiPop.h"
#include "depot/PartsSeibiPop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/depot/DepotFixture.h"

namespace {

// The bottle popup open over a depot with a wallet and a bottle, every part unmaintained.
struct BinTest {
  // Has to be declared before pop: members are initialised in this order, and pop refers to a
  // popup inside the scene that d boots.
  DepotFixture d;
  NejiBinPop& pop;
  explicit BinTest(int32_t wallet, int32_t bottle = 0)
      : d([wallet, bottle](StatusManager& st) {
          DepotFixture::allLevels(0);
          st.neji = wallet;
          st.nejiBinNeji = bottle;
        }),
        pop(*d.scene->nejiBinPop) {
    d.seconds(0.5);
  }
  int32_t bottle() const { return DepotFixture::st().nejiBinNeji; }
};

// The put button on the wall clock: a tap puts once; a release between 0.15 and 0.3 s puts
// nothing; a hold puts at 0.3 s and then every 0.05 s until the bottle is full.
TEST(NejiBinPop, ThePutButtonFollowsTheTapAndHoldRulesOfTheWallClock) {
  {
    // The block ends this game before the next BinTest boots, as both work on the same singletons.
    BinTest t(1000);
    t.pop.onOKButtonDown({0, 0});
    t.d.frame(6);
    t.pop.onOKButtonUp();
    t.d.frame();
    EXPECT_EQ(t.bottle(), 10) << "a 0.1 s tap";
    t.pop.onOKButtonDown({0, 0});
    // At 60 frames a second this is 0.2 s, too long for a tap and too short for a hold. The 30
    // frames after the release would reveal a batch that came late.
    t.d.frame(12);
    t.pop.onOKButtonUp();
    t.d.frame(30);
    EXPECT_EQ(t.bottle(), 10) << "released at 0.2 s: nothing";
  }
  BinTest t(1000, 400);
  t.pop.onOKButtonDown({0, 0});
  // 17 frames are 0.283 s, just short of the hold. Two more make 0.317 s, past the first batch but
  // before a second one.
  t.d.frame(17);
  EXPECT_EQ(t.bottle(), 400) << "nothing before 0.3 s";
  t.d.frame(2);
  EXPECT_EQ(t.bottle(), 410) << "the first batch at 0.3 s";
  int frames = 0;
  // Counts the frames up to the second batch; 0.05 s is 3 frames, and one either way is accepted.
  // The cap of 10 makes a stalled hold fail instead of looping forever.
  while (t.bottle() < 420 && frames < 10) {
    t.d.frame();
    ++frames;
  }
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 4) << "the next batch 0.05 s later";
  t.d.seconds(1);
  EXPECT_EQ(t.bottle(), 500) << "the hold stops at a full bottle";
  EXPECT_EQ(t.pop.okButtonDownFlg, 0);
  // Filling from 400 to 500 moves 100 screws, so 1000 becomes 900. A hold that went on past the
  // full bottle would have taken more.
  EXPECT_EQ(DepotFixture::st().neji, 900);
}

// Moving 15 along one axis cancels the press; 14.9 along both does not.
TEST(NejiBinPop, AMoveOfFifteenCancelsThePress) {
  BinTest t(1000);
  // The last move is about 21 long, so a limit on distance would cancel it; the limit applies to
  // each axis separately and ignores the sign.
  for (const auto& [move, puts] : {std::pair{glm::vec2(15, 0), 0}, {glm::vec2(0, -15), 0}, {glm::vec2(14.9f, 14.9f), 1}}) {
    // The popup is reused and its bottle keeps filling, so each case compares the change, not the
    // total.
    const int32_t before = t.bottle();
    t.pop.onOKButtonDown({100, 100});
    t.pop.onOKButtonMove(glm::vec2(100, 100) + move);
    t.d.frame(3);
    t.pop.onOKButtonUp();
    t.d.frame();
    EXPECT_EQ(t.bottle() - before, 10 * puts) << move.x << "," << move.y;
  }
}

// The figures and the two buttons' looks from the wallet, the bottle and the video cooldown.
TEST(NejiBinPop, ItsFiguresAndButtonsFollowTheWalletBottleAndCooldown) {
  struct Case {
    int32_t wallet, bottle, cooldown;
    const char *needed, *percent, *okLook, *rewardLook, *countdown;
    bool okLive;
  };
  // The needed figure is 500 less the bottle: 250 leaves 250, which is 50%. The put button is live
  // with at least 10 in the wallet and room in the bottle, so a wallet of 9 and a bottle of 500
  // each turn it off.
  const Case cases[] = {
      {100, 0, 0, "500", "0%", "車両基地_ねじ入れるボタン2a", "ネジリワードボタン", "", true},
      {100, 250, 65, "250", "50%", "車両基地_ねじ入れるボタン2a", "ネジリワードボタンb", "01:05", true},
      {9, 0, 0, "500", "0%", "車両基地_ねじ入れるボタン2b", "ネジリワードボタン", "", false},
      {100, 500, 0, "0", "100%", "車両基地_ねじ入れるボタン2b", "ネジリワードボタン", "", false},
  };
  BinTest t(0);
  StatusManager& st = DepotFixture::st();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.needed) + " " + c.percent);
    st.neji = c.wallet;
    st.nejiBinNeji = c.bottle;
    st.nejiRewardInterval = c.cooldown;
    // No frame runs in this loop, so this call alone brings the new values into the popup.
    t.pop.buttonUpdate();
    EXPECT_EQ(t.pop.nejinokazuText->text(), c.needed);
    EXPECT_EQ(t.pop.percentText->text(), c.percent);
    EXPECT_FLOAT_EQ(t.pop.bar->fillAmount(), static_cast<float>(c.bottle) / 500);
    EXPECT_EQ(DepotArt::spriteName(t.pop.okButton.get()), c.okLook);
    EXPECT_EQ(DepotArt::enabled(t.pop.okButton), c.okLive);
    EXPECT_EQ(DepotArt::spriteName(t.pop.rewardButton.get()), c.rewardLook);
    EXPECT_EQ(DepotArt::enabled(t.pop.rewardButton), c.cooldown <= 0);
    EXPECT_EQ(t.pop.rewardNejiNumText->gameObject().activeSelf(), c.cooldown > 0);
    if (c.cooldown > 0) {
      EXPECT_EQ(t.pop.rewardNejiNumText->text(), c.countdown);
    }
    if (c.cooldown > 0) {
      EXPECT_FLOAT_EQ(t.pop.rewardButton->gameObject().rectTransform()->anchoredPosition().y, -280) << "no hop";
    }
  }
}

// The choice: the first three unmaintained parts in number order, laid out by their count; a card
// without a part maintains nothing.
TEST(NejiSeibiPop, TheCardsAreTheFirstUnmaintainedPartsLaidOutByTheirCount) {
  DepotFixture d([](StatusManager& st) { st.nejiBinNeji = 0; });
  NejiSeibiPop& pop = *d.scene->nejiSeibiPop;
  struct Case {
    std::vector<int32_t> unmaintained;
    std::array<int32_t, 3> cards;
    float panelWidth;
    std::array<bool, 3> buttons;
    float firstFrameX;
  };
  // With four parts unmaintained, 8 gets no card. With fewer than three, the places left over hold
  // 0, their buttons are hidden and the panel narrows.
  const Case cases[] = {
      {{4, 9, 20}, {4, 9, 20}, 560, {true, true, true}, -174.5f},
      {{2, 3, 5, 8}, {2, 3, 5}, 560, {true, true, true}, -174.5f},
      {{17, 18}, {17, 18, 0}, 464, {true, true, false}, -103.5f},
      {{20}, {20, 0, 0}, 240, {true, false, false}, 11.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards[0]);
    // Levels outlive a case, so all parts are maintained again before this case's own are cleared.
    DepotFixture::allLevels(1);
    for (int32_t n : c.unmaintained)
      DepotFixture::level(n) = 0;
    pop.init();
    EXPECT_EQ(pop.newTrainPartsNo, c.cards);
    EXPECT_FLOAT_EQ(pop.partsWaku->gameObject().rectTransform()->size().x, c.panelWidth);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_EQ(pop.okButtons[k]->gameObject().activeSelf(), c.buttons[k]) << k;
    EXPECT_FLOAT_EQ(pop.partsImageWakus[0]->gameObject().rectTransform()->anchoredPosition().x, c.firstFrameX);
  }
  DepotFixture::allLevels(1);
  pop.open();
  EXPECT_EQ(pop.cardCount(), 0);
  // No card is left to tap, so the press is written straight into the fields; the popup itself has
  // to turn it down.
  pop.onButtonFlg = 1;
  pop.onButtonNo = 1;
  d.frame();
  EXPECT_FALSE(d.scene->partsSeibiPop->isShown()) << "an empty card opens no confirmation";
}

}  // namespace
