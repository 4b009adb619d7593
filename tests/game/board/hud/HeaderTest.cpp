/*
 * Checks the board's header: which tip its ticker picks and how the text changes, the records
 * badge, the stack of skill bars, the sliding plates and the number texts. The tests write state
 * straight into StatusManager and call the header's methods by hand, then run board time where a
 * slide, a pulse or a timer needs it. Prices, goals and tip texts are read from Pro's tables, so
 * many expectations follow the data instead of repeating it. The ticker tests share the Ticker
 * fixture, whose quiet() gives a state in which no priority rule applies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../BoardFixture.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/Notice.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/StationList.h"
#include "data/Pro.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/GameHarness.h"

namespace {

using SM = StatusManager;

/// A board whose state calls for no priority tip, with the footer's three badges made (hidden).
struct Ticker {
  // Has to come first: the references below are taken from the running board in declaration order.
  BoardFixture b;
  GameScene& s = *b.scene;
  Header& h = *s.header;
  SM& st = *StatusManager::Instance();
  Footer& f = *s.footer;

  Ticker() {
    f.stationListButtonNotice = badge("stationListButtonNotice");
    f.animalListButtonNotice = badge("animalListButtonNotice");
    f.penguinScoutButtonNotice = badge("penguinScoutButtonNotice");
    quiet();
  }
  // Hangs the badge under the footer and switches it off, so a rule sees an existing badge that is
  // not showing until show() turns it on.
  engine::Ref<Notice> badge(const std::string& name) {
    engine::GameObject* g = engine::ui::node(&f.gameObject(), name, {0, 0}, {20, 20});
    auto* n = g->addComponent<Notice>();
    g->setActive(false);
    return engine::Ref<Notice>(n);
  }
  // Clears the values the ticker's rules look at, and is called again between cases so that one
  // leaves nothing to the next. It does not touch the lists, the footer's badges or the station
  // levels; a test that changes those has to put them back itself.
  void quiet() {
    st.kayaku = 0;
    // No refill of the cannon while the test runs.
    st.kayakuInterval = 1000000;
    st.money = 0;
    st.ojamaKaihouLevel = 0;
    st.moneyRewardInterval = 0;
    st.heartRewardInterval = 0;
    for (std::size_t i = 1; i < st.mokuhyouTasseiJoukyous.size(); ++i)
      st.mokuhyouTasseiJoukyous[i] = 0;
    h.jissekiButtonNotice->gameObject().setActive(false);
  }
  // Asks for the choice directly, without going through tsuuchiTextUpdate and its slide. The text
  // to append, such as a remaining time, is handed on when the caller passes a string for it.
  int32_t choose(std::string* appended = nullptr) {
    std::string a;
    const int32_t no = h.tsuuchiChoose(a);
    if (appended) *appended = a;
    return no;
  }
  std::string tip(int32_t no) const { return Pro::Instance()->tsuuchiDatas[no]->tsuuchi(); }
};

void show(const engine::Ref<Notice>& n) {
  n->gameObject().setActive(true);
}

}  // namespace

TEST(HeaderTicker, PicksTheFirstRuleThatApplies) {
  Ticker t;
  UILayerController& layer = *t.s.uiLayerController;
  const auto stationList = [&] { layer.stationList->gameObject().setActive(true); };
  const auto animalList = [&] { layer.animalList->gameObject().setActive(true); };
  // Enough stations and money for the first door; its station count is that door's description.
  const auto doorOpenable = [&] {
    const int32_t needed = Pro::Instance()->itemDatas[201]->setsumeiNumber();
    // Stations count from 1, so index 0 is left alone.
    for (int32_t s = 1; s <= needed; ++s)
      t.st.stationLevels[static_cast<std::size_t>(s)] = 1;
    t.st.money = Pro::Instance()->getOjamaKaihouPrice(201);
  };
  // Each row's set runs on a freshly reset board and states just what differs from it. Rows with
  // two conditions at once fix the order of the rules: the tip expected is that of the earlier
  // rule.
  struct Case {
    const char* name;
    std::function<void()> set;
    int32_t tip;
    const char* appended;
  } cases[] = {
      {"nothing pressing: the first general tip", [] {}, 10, ""},
      {"station list, video reward waiting",
       [&] {
         stationList();
         // 75 seconds come out as one minute and fifteen, padded to "01:15".
         t.st.moneyRewardInterval = 75;
       },
       7, "01:15"},
      {"station list, video reward ready", stationList, 6, ""},
      {"animal list, heart reward waiting",
       [&] {
         animalList();
         t.st.heartRewardInterval = 5;
       },
       9, "00:05"},
      {"animal list, heart reward ready", animalList, 8, ""},
      {"both lists: the station list wins",
       [&] {
         stationList();
         animalList();
       },
       6, ""},
      {"the footer's station badge", [&] { show(t.f.stationListButtonNotice); }, 2, ""},
      {"the records badge over the animal badge",
       [&] {
         show(t.h.jissekiButtonNotice);
         show(t.f.animalListButtonNotice);
       },
       3, ""},
      {"the footer's animal badge", [&] { show(t.f.animalListButtonNotice); }, 4, ""},
      {"the depot badge over gunpowder",
       [&] {
         show(t.f.penguinScoutButtonNotice);
         t.st.kayaku = 3;
       },
       5, ""},
      {"the first door can be opened", doorOpenable, 21, ""},
      {"every door open: the door tip is passed, the money calls for level-ups",
       [&] {
         // Same stations and money as the row before, with the door level alone changed. Tip 22 in
         // place of 21 therefore shows that this money satisfied both rules and that the door's
         // stands first.
         doorOpenable();
         t.st.ojamaKaihouLevel = 6;
       },
       22, ""},
      {"gunpowder in the cannon", [&] { t.st.kayaku = 1; }, 1, ""},
      {"ten level-ups affordable",
       [&] { t.st.money = 10 * Pro::Instance()->stationDatas[1]->getLvupPrice(t.st.stationLevels[1]); }, 22,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.quiet();
    layer.stationList->gameObject().setActive(false);
    layer.animalList->gameObject().setActive(false);
    for (auto* n : {&t.f.stationListButtonNotice, &t.f.animalListButtonNotice, &t.f.penguinScoutButtonNotice})
      (*n)->gameObject().setActive(false);
    // Undoes the stations that doorOpenable raised. Station 1 is spared because the last row takes
    // its level-up price from that station's level.
    for (std::size_t s = 2; s < t.st.stationLevels.size(); ++s)
      t.st.stationLevels[s] = -1;
    // The shown number can itself be the answer when no tip is available, so the one from the
    // previous row must not linger.
    t.h.tsuuchiNo = 0;
    c.set();
    std::string appended;
    EXPECT_EQ(t.choose(&appended), c.tip);
    EXPECT_EQ(appended, c.appended);
  }
}

TEST(HeaderTicker, ChangesOnlyWhenTheTipChangesAndDrawsAGeneralTipEveryMinute) {
  Ticker t;
  t.st.kayaku = 1;
  // The number changes at once but the text arrives with the slide, so the text is checked after
  // 1.2 s.
  t.h.tsuuchiTextUpdate();
  ASSERT_EQ(t.h.tsuuchiNo, 1);
  t.b.seconds(1.2);
  EXPECT_EQ(t.h.tsuuchiText->text(), t.tip(1)) << "slid in with the new text";
  EXPECT_NEAR(t.h.tsuuchiText->gameObject().rectTransform()->anchoredPosition().x, 0, 1e-3);

  // The same tip again touches nothing, not even the time appended to it.
  UILayerController& layer = *t.s.uiLayerController;
  // The gunpowder is still in the cannon here; the open station list outranks it, so tip 7
  // replaces tip 1.
  layer.stationList->gameObject().setActive(true);
  t.st.moneyRewardInterval = 90;
  t.h.tsuuchiTextUpdate();
  t.b.seconds(1.2);
  EXPECT_EQ(t.h.tsuuchiText->text(), t.tip(7) + "01:30");
  // Same rule, same tip number, different remaining time: the slide is not started again, so
  // "01:30" stays.
  t.st.moneyRewardInterval = 60;
  t.h.tsuuchiTextUpdate();
  t.b.seconds(1.2);
  EXPECT_EQ(t.h.tsuuchiText->text(), t.tip(7) + "01:30") << "the time of the moment the tip was chosen";
  // Left open, the list would keep its own tip on top and the general tips would never come up.
  layer.stationList->gameObject().setActive(false);

  // Nothing pressing: tip 10 at once, then a draw from 10 to 16 each 60 s of board time. (The
  // station at its top level: the minute's income never calls for level-ups.)
  t.quiet();
  t.st.stationLevels[1] = SM::STATION_LV_MAX;
  t.h.headerUpdate();
  EXPECT_EQ(t.h.tsuuchiNo, 10);
  EXPECT_FLOAT_EQ(t.h.tsuuchiTextKeikaTime, 0);
  // 59 s stays short of the 60 s limit; the further 1.5 s makes 60.5 and passes it. The draw may
  // give 10 again, so the timer falling back below 1 is what proves it took place.
  t.b.seconds(59);
  t.h.headerUpdate();
  EXPECT_EQ(t.h.tsuuchiNo, 10);
  EXPECT_GT(t.h.tsuuchiTextKeikaTime, 58);
  t.b.seconds(1.5);
  t.h.headerUpdate();
  EXPECT_GE(t.h.tsuuchiNo, 10);
  EXPECT_LE(t.h.tsuuchiNo, 16);
  EXPECT_LT(t.h.tsuuchiTextKeikaTime, 1) << "the draw resets the timer even when it repeats the tip";
}

TEST(HeaderTicker, ATipMissingFromTheTableIsPassedOverAndLoggedOnce) {
  Ticker t;
  auto& tips = Pro::Instance()->tsuuchiDatas;
  // Empties the entry but keeps its slot, so the numbers of the other tips do not shift.
  tips[1].reset();
  t.st.kayaku = 1;
  EXPECT_EQ(t.choose(), 10) << "gunpowder's tip is missing: the next rule applies";
  t.h.tsuuchiTextUpdate();
  // Gunpowder's missing tip is met again on this call; the count below shows that the message is
  // not logged again.
  t.h.tsuuchiTextUpdate();
  EXPECT_EQ(t.h.tsuuchiNo, 10);
  EXPECT_EQ(GameHarness::logCount("通知テキストがありません: 1"), 1);
  tips.resize(5);  // even the general tips gone: the ticker keeps what it shows
  t.st.kayaku = 0;
  // 3 is neither the cleared value nor a general tip, so getting it back shows that the current
  // number was kept.
  t.h.tsuuchiNo = 3;
  EXPECT_EQ(t.choose(), 3);
}

TEST(Header, TheRecordsBadgeShowsWhileAGoalsNextStarIsReached) {
  Ticker t;
  const MokuhyouData& goal = *Pro::Instance()->mokuhyouDatas[2];
  // The stars held select the next threshold: with 3 stars, getMokuhyou(3) counts. Reaching it
  // exactly is enough, while one less is not. With 10 stars no further star is left, so even
  // 999999 shows nothing.
  struct Case {
    int32_t stars, progress;
    bool shown;
  } cases[] = {
      {0, goal.getMokuhyou(0) - 1, false},
      {0, goal.getMokuhyou(0), true},
      {3, goal.getMokuhyou(3), true},
      {10, 999999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Sets the progress of the other goals to 0, so that goal 2 alone decides whether the badge
    // shows.
    t.quiet();
    t.st.mokuhyouTasseiStarNums[2] = c.stars;
    t.st.mokuhyouTasseiJoukyous[2] = c.progress;
    t.h.noticeUpdate();
    EXPECT_EQ(t.h.jissekiButtonNotice->isVisible(), c.shown);
  }
  // The last row left the badge hidden, which is the state this check needs before the badge is
  // shown again below.
  t.b.frame(5);
  EXPECT_FALSE(t.h.jissekiButtonNotice->noticeSequence) << "a hidden badge does not pulse";
  t.st.mokuhyouTasseiJoukyous[2] = goal.getMokuhyou(0);
  t.st.mokuhyouTasseiStarNums[2] = 0;
  t.h.noticeUpdate();
  t.b.frame(12);
  EXPECT_LT(t.h.jissekiButtonNotice->transform().localScale().x, 0.9f) << "pulsing";
}

TEST(Header, SkillBarsStackInTheOrderTheyCameOut) {
  BoardFixture b;
  Header& h = *b.scene->header;
  // The footer's refresh would take bars 1 and 3 away, their skills not running.
  b.scene->footer->gameObject().setActive(false);
  // Skills are numbered from 1 and the array from 0.
  const auto y = [&](int skill) {
    return h.skillBars[skill - 1]->gameObject().rectTransform()->anchoredPosition().y;
  };
  const auto x = [&](int skill) {
    return h.skillBars[skill - 1]->gameObject().rectTransform()->anchoredPosition().x;
  };
  h.addSkillBar(1);
  h.addSkillBar(3);
  // Skill 1 is already out and skill 2 below is not; neither call may alter the list or shift a
  // bar.
  h.addSkillBar(1);
  h.removeSkillBar(2);
  EXPECT_EQ(h.skillBarNos, (std::vector<int32_t>{1, 3}))
      << "adding one that is out or removing one that is not: no change";
  EXPECT_FLOAT_EQ(y(1), -163);
  // Bars are 70 apart: the first slot is at -163 and the second at -163 - 70 = -233.
  EXPECT_FLOAT_EQ(y(3), -233);
  EXPECT_EQ(h.skillBarSetsumeiTexts[0]->text(), "120秒間収益30倍");
  EXPECT_EQ(h.skillBarSetsumeiTexts[2]->text(), "60秒間ネジとハートの入手量1.5倍");
  b.seconds(0.6);
  EXPECT_NEAR(x(1), -118, 1e-3);
  // The removal runs in two steps. At 0.45 s the bar is still active and the one below holds its
  // place; by 1.1 s it is gone and bar 3 has risen to the first slot.
  h.removeSkillBar(1);
  b.seconds(0.45);
  EXPECT_TRUE(h.skillBars[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(y(3), -233) << "it moves up only once the removed bar has gone";
  b.seconds(0.65);
  EXPECT_FALSE(h.skillBars[0]->gameObject().activeSelf());
  EXPECT_NEAR(y(3), -163, 1e-3);
  h.addSkillBar(2);
  EXPECT_EQ(h.skillBarSetsumeiTexts[1]->text(), "大量のお金をゲット！") << "no animal bonus: no percentage";
  // Skill 2 goes below skill 3, since the slot follows the order of arrival and not the skill's
  // number.
  EXPECT_FLOAT_EQ(y(2), -233);
  // Feeds the time of bar 1 alone; bar 2 has no running time to show and its text stays empty.
  StatusManager::Instance()->skillSpecUpTime = 75;
  h.skillBarUpdate();
  EXPECT_EQ(h.skillBarTimeTexts[0]->text(), "- 01:15");
  EXPECT_EQ(h.skillBarTimeTexts[1]->text(), "");
}

TEST(Header, GroupsAndPlatesSlideOnlyWhenTheyChangeState) {
  BoardFixture b;
  Header& h = *b.scene->header;
  engine::RectTransform& plate = *h.headerUnderMap->gameObject().rectTransform();
  engine::RectTransform& holder = *h.headerUnderMapButtons->rectTransform();
  const auto interactable = [&] {
    return h.mapButton->gameObject().getComponent<engine::Button>()->interactable();
  };
  // The group is already out when the board starts, so this call must not create a sequence.
  h.headerUnderMapOpen();
  EXPECT_FALSE(h.headerUnderMapSequence) << "opening an open group moves nothing";
  h.headerUnderMapClose();
  EXPECT_FALSE(interactable());
  b.seconds(0.2);
  // The plate rests at 443, dips 20 to 423 and then rises 370 to 793. The holder makes the same
  // rise, from 364 to 734.
  EXPECT_NEAR(plate.anchoredPosition().y, 423, 1e-3) << "first the dip";
  EXPECT_NEAR(holder.anchoredPosition().y, 364, 1e-3);
  b.seconds(0.25);
  EXPECT_NEAR(plate.anchoredPosition().y, 793, 1e-3);
  EXPECT_NEAR(holder.anchoredPosition().y, 734, 1e-3);
  // One frame is enough to catch a wrong restart, because a new slide would begin by dipping away
  // from 793.
  h.headerUnderMapClose();
  b.frame();
  EXPECT_NEAR(plate.anchoredPosition().y, 793, 1e-3);
  // Enabling the buttons as a whole does not override a closed group. Opening the group does, at
  // once and before its slide has ended.
  h.buttonSetMouseEnable(true);
  EXPECT_FALSE(interactable()) << "a group's button needs its group out";
  h.headerUnderMapOpen();
  EXPECT_TRUE(interactable());
  b.seconds(0.45);
  EXPECT_NEAR(plate.anchoredPosition().y, 443, 1e-3);

  // The plate depends on the savings: with 0 the call leaves it closed, with 100 the same call
  // slides it to 410.
  StatusManager::Instance()->yokin = 0;
  h.bankYokinzandakaOpen();
  EXPECT_FALSE(h.bankYokinzandakaOpened) << "no savings, no bank plate";
  StatusManager::Instance()->yokin = 100;
  h.bankYokinzandakaOpen();
  b.seconds(0.45);
  EXPECT_NEAR(h.bankYokinzandaka->rectTransform()->anchoredPosition().y, 410, 1e-3);
}

// The bar's buttons and the groups' tabs lie wholly on the stage: none is cut by the screen's
// right edge at 640 wide.
TEST(Header, ItsButtonsAndTabsLieWithinTheStage) {
  BoardFixture b;
  Header& h = *b.scene->header;
  const std::pair<const char*, engine::GameObject*> parts[] = {
      {"jishaWallButton", &h.jishaWallButton->gameObject()}, {"jissekiButton", &h.jissekiButton->gameObject()},
      {"menuButton", &h.menuButton->gameObject()},           {"headerUnderFocus", h.headerUnderFocus.get()},
      {"headerUnderMap", &h.headerUnderMap->gameObject()},   {"headerUnderShiten", &h.headerUnderShiten->gameObject()},
      {"headerUnderCamera", &h.headerUnderCamera->gameObject()}};
  for (const auto& [name, part] : parts) {
    SCOPED_TRACE(name);
    const auto c = part->rectTransform()->worldCorners();
    // The stage is 640 wide around x 0, so its edges are -320 and 320. Corner 0 is held against
    // the left edge and corner 2 against the right.
    EXPECT_GE(c[0].x, -320);
    EXPECT_LE(c[2].x, 320);
  }
}

TEST(Header, ShowsTheNumbersInTheMoneyStyle) {
  BoardFixture b;
  Header& h = *b.scene->header;
  SM& st = *StatusManager::Instance();
  st.money = 1234567;
  st.heart = 42;
  st.neji = 7;
  st.yokinTime = 10;
  h.headerUpdate();
  // The amount is spread over three texts, so they are joined for the comparison: 1234567 is
  // 1.234567 million and reads as 1.23 with the suffix C.
  EXPECT_EQ(h.headerMoneyText1->text() + h.headerMoneyText2->text() + h.headerMoneyText3->text(), "1.23C");
  EXPECT_EQ(h.heartText->text(), "42");
  EXPECT_EQ(h.nejiText->text(), "7");
  EXPECT_TRUE(h.shiten_mawasu->gameObject().activeSelf());
  // The two view icons exclude each other, and the swap shows after the next headerUpdate.
  b.scene->cameraViewMode = 1;
  h.headerUpdate();
  EXPECT_TRUE(h.shiten_kotei->gameObject().activeSelf());
  EXPECT_FALSE(h.shiten_mawasu->gameObject().activeSelf());
}
