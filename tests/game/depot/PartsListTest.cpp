/*
 * Checks how part levels and the wallet decide what the depot's screens offer: the list's rows,
 * the two confirmations, the detail popup, the header's tip and the footer's badge. Each test
 * writes levels and wallet into the StatusManager singleton, calls the widget's own init, open or
 * update method, and reads back sprites, texts and active flags. The order matters, because the
 * widgets are checked against the state as it stood at that call. Presses are bits set in
 * onButtonFlg, which the next frame handles.
 */
#include <gtest/gtest.h>

#include "depot/DepotArt.h"
#include "depot/PartsChild.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "depot/PartsList.h"
#include "depot/PartsListNode.h"
#include "depot/PartsPop.h"
#include "depot/PartsSeibiPop.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "depot/SyaryoukichiSceneUILayerController.h"
#include "app/WritingStyle.h"
#include "board/hud/Notice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/depot/DepotFixture.h"

namespace {

// A row's three variant buttons by level and wallet: only the next variant of a maintained part
// is live, and an unmaintained part's row keeps all three dead (also when recycled).
TEST(PartsList, ARowOffersOnlyTheNextVariantOfAMaintainedPart) {
  DepotFixture d([](StatusManager& st) { DepotFixture::allLevels(0); });
  PartsList& list = *d.scene->syaryoukichiSceneUILayerController->partsList;
  list.open(1);
  d.frame();
  ASSERT_GT(list.partsListNodes.size(), 1u);
  // One row object serves all the cases, as a recycled row does in the list, so whatever
  // partsChildInit fails to reset shows up in the next case.
  PartsChild& row = *list.partsListNodes[1]->partsChild;
  // The arrays run over the three variants in order. An empty look stands for a button whose
  // sprite is not compared.
  struct Case {
    int32_t level, wallet;
    std::array<bool, 3> shown, live;
    std::array<const char*, 3> looks;
    std::array<const char*, 3> pictures;
  };
  // A variant costs 500, so 499 is one short: the next variant's button stays visible but changes
  // its look and goes dead. At level 2 the first two buttons are gone and only the third is live;
  // at level 3 none is left. Level 0 comes last, after a row with every button hidden.
  const Case cases[] = {
      {1, 500, {false, true, true}, {false, true, false},
       {"", "パーツリスト_整備ボタンb", "パーツリスト_整備ボタンe"}, {"パーツのアイコン1a", "パーツのアイコン1b", "パーツのアイコン1b"}},
      {1, 499, {false, true, true}, {false, false, false},
       {"", "パーツリスト_整備ボタンd", "パーツリスト_整備ボタンe"}, {"パーツのアイコン1a", "パーツのアイコン1b", "パーツのアイコン1b"}},
      {2, 500, {false, false, true}, {false, false, true},
       {"", "", "パーツリスト_整備ボタンb"}, {"パーツのアイコン1a", "パーツBのアイコン1a", "パーツのアイコン1b"}},
      {3, 500, {false, false, false}, {false, false, false},
       {"", "", ""}, {"パーツのアイコン1a", "パーツBのアイコン1a", "パーツCのアイコン1a"}},
      {0, 500, {true, true, true}, {false, false, false},
       {"", "", ""}, {"パーツのアイコン1b", "パーツのアイコン1b", "パーツのアイコン1b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.wallet));
    DepotFixture::level(1) = c.level;
    DepotFixture::st().neji = c.wallet;
    row.partsChildInit(1);
    EXPECT_EQ(row.kaihou->activeSelf(), c.level >= 1);
    EXPECT_EQ(row.mikaihou->activeSelf(), c.level < 1);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(DepotArt::spriteName(row.partsImages[k].get()), c.pictures[k]);
      // An unmaintained part shows the other half of the row, so its buttons' own active flags and
      // looks are not compared, only that they are dead.
      if (c.level >= 1) {
        EXPECT_EQ(row.kyoukaButtons[k]->gameObject().activeSelf(), c.shown[k]);
        if (c.shown[k]) {
          EXPECT_EQ(DepotArt::spriteName(row.kyoukaButtons[k].get()), c.looks[k]);
        }
      }
      EXPECT_EQ(DepotArt::enabled(row.kyoukaButtons[k]), c.live[k]);
      // A live button must also be visible in the hierarchy; being enabled under a hidden parent
      // would not let the player press it.
      EXPECT_EQ(row.kyoukaButtons[k]->gameObject().activeInHierarchy() && DepotArt::enabled(row.kyoukaButtons[k]), c.live[k]);
    }
  }
  // A press that reached a dead row's bit (a level-0 part) opens no variant confirmation.
  DepotFixture::level(1) = 0;
  // 600 covers the price, so only the part's level can be the reason for turning the press down.
  DepotFixture::st().neji = 600;
  row.partsChildInit(1);
  row.onButtonFlg |= 1;
  d.frame();
  EXPECT_FALSE(d.scene->partsKyoukaPop->isShown());
  DepotFixture::level(1) = 1;
  row.partsChildInit(1);
  // The same bit on the same row now opens the confirmation, which proves that the press above did
  // arrive and was refused for the level.
  row.onButtonFlg |= 1;
  d.frame();
  EXPECT_TRUE(d.scene->partsKyoukaPop->isShown());
  EXPECT_EQ(d.scene->partsKyoukaPop->partsNo, 1);
}

// The open list's header bar covers the depot's header, its tip line included: no half of the tip
// shows under the list's bar.
TEST(PartsList, ItsHeaderCoversTheDepotsHeader) {
  DepotFixture d;
  PartsList& list = *d.scene->syaryoukichiSceneUILayerController->partsList;
  list.open(1);
  d.frame();
  const auto bar = list.header->rectTransform()->worldCorners();
  const auto depot = d.scene->syaryoukichiSceneHeader->header->gameObject().rectTransform()->worldCorners();
  // The list's bar has to reach at least as low as the depot's header. World corners make the two
  // comparable whatever their parents are.
  EXPECT_LE(bar[0].y, depot[0].y);
}

// The confirmations and the detail: the question, the before and after income, the detail's button.
TEST(PartsPops, TheConfirmationsShowTheIncomeBeforeAndAfterAndTheDetailItsButton) {
  // Part 3 is left unmaintained for the maintenance question, while part 4 at level 1 can be asked
  // about a variant.
  DepotFixture d([](StatusManager& st) {
    DepotFixture::allLevels(1);
    DepotFixture::level(3) = 0;
  });
  StatusManager& st = DepotFixture::st();
  // Must be set before open(), which takes the income from here. One more maintained part
  // multiplies it by 1.5: 1234.5 becomes 1851.75.
  st.spec = 1234.5;
  PartsSeibiPop& seibi = *d.scene->partsSeibiPop;
  seibi.open(3);
  EXPECT_NE(seibi.partsNameText->text().find("を\n整備しますか？"), std::string::npos);
  EXPECT_DOUBLE_EQ(seibi.beforeSpec, 1234.5);
  // The amount is spread over three text fields, so they are joined before the comparison.
  EXPECT_EQ(seibi.beforeMoneyText1->text() + seibi.beforeMoneyText2->text() + seibi.beforeMoneyText3->text(),
            WritingStyle::convertMoneyStyle(1234.5));
  EXPECT_EQ(seibi.afterMoneyText1->text() + seibi.afterMoneyText2->text() + seibi.afterMoneyText3->text(),
            WritingStyle::convertMoneyStyle(1851.75));
  EXPECT_EQ(DepotArt::spriteName(seibi.partsImage.get()), "パーツのアイコン3a");
  PartsKyoukaPop& kyouka = *d.scene->partsKyoukaPop;
  kyouka.open(4);
  EXPECT_NE(kyouka.partsNameText->text().find("を\n色違いパーツを作成しますか？"), std::string::npos);
  EXPECT_EQ(kyouka.seibiPriceText->text(), "500");
  PartsPop& detail = *d.scene->partsPop;
  struct Case {
    int32_t part, level, wallet;
    bool ok, live;
    const char* skill;
  };
  // Part 3 can be maintained and has no skill to show yet. Part 4 could get a variant but the
  // wallet is 1 short, so its button is visible and dead. Part 5 is at the top level and has no
  // button, which is why its live value is not compared.
  const Case cases[] = {
      {3, 0, 600, true, true, "まだ整備されていません"},
      {4, 1, 499, true, false, "全ての駅の収益<color=#CA3054>1.5</color>倍"},
      {5, 3, 600, false, false, "全ての駅の収益<color=#CA3054>1.5</color>倍"},
  };
  for (const Case& c : cases) {
    DepotFixture::level(c.part) = c.level;
    st.neji = c.wallet;
    detail.open(c.part);
    EXPECT_EQ(detail.okButton->gameObject().activeSelf(), c.ok) << c.part;
    if (c.ok) {
      EXPECT_EQ(DepotArt::enabled(detail.okButton), c.live) << c.part;
    }
    EXPECT_EQ(detail.skillText->text(), c.skill);
  }
}

// The header's tip and the footer's badge.
TEST(DepotHud, TheTipFollowsTheWalletAndTheBadgeAVariantTheWalletPays) {
  DepotFixture d([](StatusManager& st) { DepotFixture::allLevels(0); });
  SyaryoukichiSceneHeader& h = *d.scene->syaryoukichiSceneHeader;
  StatusManager& st = DepotFixture::st();
  // The tip changes between 10 and 11: a wallet of 10 or less gives 18, anything tested above it
  // gives 17.
  for (const auto& [wallet, tip] : {std::pair{11, 17}, {10, 18}, {0, 18}, {500, 17}}) {
    st.neji = wallet;
    h.headerUpdate();
    EXPECT_EQ(h.tsuuchiNo, tip) << wallet;
  }
  st.neji = 500;
  h.headerUpdate();
  const bool running = h.tsuuchiTextSequence && h.tsuuchiTextSequence->isActive();
  // Long enough for a slide already under way to finish, so one that is active after the next
  // update could only have been started by that update.
  d.seconds(1.2);
  h.headerUpdate();
  EXPECT_FALSE(h.tsuuchiTextSequence && h.tsuuchiTextSequence->isActive()) << "the same tip starts no slide";
  (void)running;
  SyaryoukichiSceneFooter& f = *d.scene->syaryoukichiSceneFooter;
  struct Case {
    int32_t level, wallet;
    bool lit;
  };
  for (const Case& c : {Case{0, 600, false}, Case{3, 600, false}, Case{1, 499, false}, Case{1, 500, true}, Case{2, 500, true}}) {
    // The other parts stand at 0 or 3, levels without a next variant, so part 6 alone decides the
    // badge.
    DepotFixture::allLevels(c.level == 3 ? 3 : 0);
    DepotFixture::level(6) = c.level;
    st.neji = c.wallet;
    f.noticeUpdate();
    EXPECT_EQ(f.partsListButtonNotice->gameObject().activeSelf(), c.lit) << c.level << " " << c.wallet;
  }
}

}  // namespace
