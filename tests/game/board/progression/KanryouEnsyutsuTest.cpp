/*
 * Opens the board's celebration and reward popups on a BoardFixture, or a bare GameHarness where
 * no board is needed, and checks what they show and change. Time moves only through seconds() and
 * frame(), so a check just before and one just after a moment pin down when something happens. A
 * press is made by setting bit 1 in onButtonFlg and running a frame, which is when the popup acts
 * on it. Most of the state is global (StatusManager, AdManager, VideoRewards), so tests set it
 * before open() and compare counters with values taken beforehand.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "app/MainEngine.h"
#include "app/WritingStyle.h"
#include "board/events/Dice3RensyaPop.h"
#include "board/events/EndingEnsyutsu.h"
#include "board/events/KansyasaiKanryouEnsyutsu.h"
#include "board/events/RewardMasKanryouEnsyutsu.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/events/TakaraGetKanryouEnsyutsu.h"
#include "board/progression/AnimalGetKanryouEnsyutsu.h"
#include "board/progression/AnimalRankUpKanryouEnsyutsu.h"
#include "board/progression/AnimalSpecText.h"
#include "board/progression/MokuhyouPresentKanryouEnsyutsu.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "board/progression/StationZouchikuKanryouEnsyutsu.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StationData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "services/ReviewPop.h"
#include "services/UniWebAd.h"
#include "services/VideoRewards.h"
#include "support/SaveRows.h"

namespace {

// Height relative to the anchors, not a world position, so the expected numbers are layout
// coordinates.
float y(const engine::GameObject* g) {
  return g->rectTransform()->anchoredPosition().y;
}

// Accepts a reference to any component and forwards to the overload above through the component's
// game object.
template <class T>
float y(const engine::Ref<T>& v) {
  return y(&v->gameObject());
}

// Looks at the object's own active flag, not at its parents. A button can count as shown here
// while the popup around it is hidden.
bool shown(const engine::GameObject& g) {
  return g.activeSelf();
}

std::string text(const engine::Ref<engine::Text>& t) {
  return t->text();
}

// Opens stations 1 to `open` at level 1 and rank 1 and shuts the rest with level -1 and rank 0.
// With open = 3, stations 1, 2 and 3 are open and 4 onwards are closed. Slot 0 is left untouched
// because station numbers start at 1.
void setStations(int open) {
  StatusManager* st = StatusManager::Instance();
  for (std::size_t n = 1; n < st->stationLevels.size(); ++n) {
    st->stationLevels[n] = static_cast<int>(n) <= open ? 1 : -1;
    st->stationRanks[n] = static_cast<int>(n) <= open ? 1 : 0;
  }
}

}  // namespace

// Checks each popup around its own OK time on one shared board. With okAt 4.5 the button must be
// hidden at 4.4 s and shown at 4.55 s; with okAt 3.0 the same checks fall at 2.9 s and 3.05 s.
TEST(KanryouEnsyutsu, TheRevealShowsOkAtFourAndAHalfSecondsInTheCurtainMembersAndThreeInTheAnimalOnes) {
  BoardFixture b;
  GameScene& s = *b.scene;
  // The base pointer lets one loop check members of different types, while the function hides that
  // their open() calls take different arguments.
  struct Case {
    KanryouEnsyutsu* pop;
    std::function<void()> open;
    double okAt;
  };
  const Case cases[] = {
      {s.stationKaihouKanryouEnsyutsu.get(), [&] { s.stationKaihouKanryouEnsyutsu->open(2); }, 4.5},
      {s.stationZouchikuKanryouEnsyutsu.get(), [&] { s.stationZouchikuKanryouEnsyutsu->open(1); }, 4.5},
      {s.animalGetKanryouEnsyutsu.get(), [&] { s.animalGetKanryouEnsyutsu->open(3); }, 3.0},
      {s.animalRankUpKanryouEnsyutsu.get(), [&] { s.animalRankUpKanryouEnsyutsu->open(3); }, 3.0},
      {s.mokuhyouPresentKanryouEnsyutsu.get(), [&] { s.mokuhyouPresentKanryouEnsyutsu->open(52, 20); }, 4.5},
      {s.rouletteKanryouEnsyutsu.get(), [&] { s.rouletteKanryouEnsyutsu->open(261); }, 4.5},
      {s.rewardMasKanryouEnsyutsu.get(), [&] { s.rewardMasKanryouEnsyutsu->open(1); }, 4.5},
      {s.kansyasaiKanryouEnsyutsu.get(), [&] { s.kansyasaiKanryouEnsyutsu->open(52); }, 4.5},
      {s.takaraGetKanryouEnsyutsu.get(), [&] { s.takaraGetKanryouEnsyutsu->open(262); }, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pop->typeName());
    c.open();
    EXPECT_TRUE(c.pop->isShown());
    EXPECT_TRUE(c.pop->buttonEnable) << "enabled from init, though hidden";
    EXPECT_FALSE(shown(c.pop->okButton->gameObject()));
    b.seconds(0.9);
    // Members without curtains leave this pointer null, so the curtain positions are compared only
    // where it is set.
    if (c.pop->curtain1) {
      EXPECT_FLOAT_EQ(y(c.pop->curtain1.get()), 970);
    }
    EXPECT_FLOAT_EQ(y(c.pop->lamp1.get()), 1354);
    // 0.9 s have already gone by, so this stops a tenth of a second short of okAt, and the 0.15 s
    // below cross it.
    b.seconds(c.okAt - 0.9 - 0.1);
    EXPECT_FALSE(shown(c.pop->okButton->gameObject()));
    b.seconds(0.15);
    EXPECT_TRUE(shown(c.pop->okButton->gameObject()));
    EXPECT_FLOAT_EQ(y(c.pop->lamp1.get()), 710);
    if (c.pop->curtain1) {
      EXPECT_FLOAT_EQ(y(c.pop->curtain3.get()), 618);
      EXPECT_FLOAT_EQ(y(c.pop->curtain1.get()), 710);
    }
    // Closing directly skips the OK handling, which has its own test. The 0.6 s let the popup
    // disappear before the next case opens on the same board.
    c.pop->close();
    b.seconds(0.6);
    EXPECT_FALSE(c.pop->isShown());
  }
}

// Runs the same popup in both modes. Without the ad frame, the penguin, income frame and share
// button sit 200 lower (384 becomes 184), while the OK button sits 175 higher (-505 becomes -330).
// The start time of the rectangle does not depend on the mode.
TEST(KanryouEnsyutsu, LayoutFollowsReviewModeAndTheRectangleStartsAtOnePointFiveEitherWay) {
  BoardFixture b;
  StationKaihouKanryouEnsyutsu& p = *b.scene->stationKaihouKanryouEnsyutsu;
  UniWebAd* rect = MainEngine::Instance()->ad600x500;
  ASSERT_NE(rect, nullptr);
  for (bool review : {true, false}) {
    SCOPED_TRACE(review ? "review mode" : "ads on");
    // A false check result is what puts the layout into review mode. It is set before open(), as
    // the positions are compared straight after that call.
    AdManager::Instance()->setCheckOK(!review);
    // Brings the rectangle to a stopped state first, so that a later is_start() can only come from
    // this opening.
    rect->_stop();
    p.open(3);
    EXPECT_EQ(shown(p.rectanWaku->gameObject()), !review);
    EXPECT_FLOAT_EQ(y(p.okButton), review ? -330 : -505);
    EXPECT_FLOAT_EQ(y(p.penguinImage), review ? 184 : 384);
    EXPECT_FLOAT_EQ(y(p.specWaku), review ? -67 : 133);
    EXPECT_FLOAT_EQ(y(p.shareButton), review ? -49 : 151);
    EXPECT_FALSE(rect->is_start());
    // The checks at 1.45 s and 1.55 s enclose the 1.5 s start.
    b.seconds(1.45);
    EXPECT_FALSE(rect->is_start());
    b.seconds(0.1);
    EXPECT_TRUE(rect->is_start());
    b.seconds(3.5);
    // The rectangle has to stop within close() itself, before the closing time that follows has
    // run.
    p.close();
    EXPECT_FALSE(rect->is_start());
    b.seconds(0.6);
  }
}

// Uses a station at level 350 and rank 2 so that the two popups cannot agree by accident: the
// build text must ignore both values and use level 1, rank 1, while the extension text keeps level
// 350 and compares rank 1 with rank 2.
TEST(KanryouEnsyutsu, StationTextsUseTheLevelOneIncomeForABuildAndTheRankFactorForAnExtension) {
  BoardFixture b;
  StatusManager* st = StatusManager::Instance();
  const StationData& d = *Pro::Instance()->stationDatas[4];
  st->stationLevels[4] = 350;
  st->stationRanks[4] = 2;
  StationKaihouKanryouEnsyutsu& k = *b.scene->stationKaihouKanryouEnsyutsu;
  k.open(4);
  EXPECT_EQ(text(k.kaihouKanryouText), "おめでとうございます！\n" + d.name() + "が完成しました！");
  const auto built = WritingStyle::convertMoneyStyleArray(d.getSpec(1, 1) * st->specBairitsu, true);
  EXPECT_EQ(text(k.specText1), built[0]);
  EXPECT_EQ(text(k.specText3), built[2]);
  StationZouchikuKanryouEnsyutsu& z = *b.scene->stationZouchikuKanryouEnsyutsu;
  z.open(4);
  EXPECT_EQ(text(z.zouchikuKanryouText), d.name() + "が増築され\nより賑やかになりました！");
  // The rank in the state is already the new one when the popup opens, so the "before" figure is
  // taken at one rank less.
  const auto before = WritingStyle::convertMoneyStyleArray(d.getSpec(350, 1) * st->specBairitsu, true);
  const auto after = WritingStyle::convertMoneyStyleArray(d.getSpec(350, 2) * st->specBairitsu, true);
  EXPECT_EQ(text(z.specBeforeText1) + text(z.specBeforeText2) + text(z.specBeforeText3),
            before[0] + before[1] + before[2]);
  EXPECT_EQ(text(z.specAfterText1) + text(z.specAfterText2) + text(z.specAfterText3), after[0] + after[1] + after[2]);
}

// Compares the effect text for levels 1 to 3 of one animal per effect kind. animalSpecText needs
// only the animal data, so no board is built.
TEST(KanryouEnsyutsu, AnimalEffectTextsInSinglePrecision) {
  GameHarness h;
  const auto& animals = Pro::Instance()->animalDatas;
  // The first animal of each kind.
  std::map<AnimalData::SpecType, const AnimalData*> byKind;
  // Empty slots are skipped, and the count test keeps the first animal found instead of letting
  // later ones of the same kind replace it.
  for (const auto& a : animals)
    if (a && !byKind.count(a->specType())) byKind[a->specType()] = a.get();
  struct Case {
    AnimalData::SpecType kind;
    const char* texts[3];
  };
  using K = AnimalData::SpecType;
  const Case cases[] = {
      {K::SeisanryouUp, {"全ての駅の収益\n<color=#CA3054>20%アップ</color>", "全ての駅の収益\n<color=#CA3054>40%アップ</color>",
                         "全ての駅の収益\n<color=#CA3054>60%アップ</color>"}},
      {K::ChudanTimeMaxUp, {"放置最大時間\n<color=#CA3054>10分アップ</color>", "放置最大時間\n<color=#CA3054>20分アップ</color>",
                            "放置最大時間\n<color=#CA3054>30分アップ</color>"}},
      {K::Skill2SpecUp, {"スキル黄金のクジラの\n入手金額<color=#CA3054>10%アップ</color>",
                         "スキル黄金のクジラの\n入手金額<color=#CA3054>20%アップ</color>",
                         "スキル黄金のクジラの\n入手金額<color=#CA3054>30%アップ</color>"}},
      {K::Skill3SpecUp, {"スキル海底の花火の\n効果時間<color=#CA3054>10秒アップ</color>",
                         "スキル海底の花火の\n効果時間<color=#CA3054>20秒アップ</color>",
                         "スキル海底の花火の\n効果時間<color=#CA3054>30秒アップ</color>"}},
  };
  for (const Case& c : cases) {
    // Must stop the test here when a kind has no animal: the lookup below would insert a null
    // pointer for it and then dereference it.
    ASSERT_TRUE(byKind.count(c.kind)) << static_cast<int>(c.kind);
    for (int level = 1; level <= 3; ++level)
      EXPECT_EQ(animalSpecText(*byKind[c.kind], level), c.texts[level - 1]);
  }
}

// The stored level is already the one reached, so with level 3 the popup must show level 2 on the
// left (40%, two stars) and level 3 on the right (60%, three stars).
TEST(KanryouEnsyutsu, RankUpShowsTheEffectAndStarsBeforeAndAfter) {
  BoardFixture b;
  const auto& animals = Pro::Instance()->animalDatas;
  int animalNo = 0;
  // Finds the first animal that raises income, since its 20% steps make the levels easy to tell
  // apart. Numbering starts at 1 and slots may be null.
  for (std::size_t i = 1; i < animals.size(); ++i)
    if (animals[i] && animals[i]->specType() == AnimalData::SpecType::SeisanryouUp) {
      animalNo = static_cast<int>(i);
      break;
    }
  // Zero means that no such animal was found, and the item index below would then belong to no
  // animal.
  ASSERT_GT(animalNo, 0);
  // An animal's level is kept among the items, at 150 plus its number.
  StatusManager::Instance()->items[static_cast<std::size_t>(150 + animalNo)] = 3;
  AnimalRankUpKanryouEnsyutsu& p = *b.scene->animalRankUpKanryouEnsyutsu;
  p.open(animalNo);
  // The search text includes the bracket that ends the colour tag, so the number has to begin
  // right there; "140%" would not match.
  EXPECT_NE(text(p.animalSpecText1).find(">40%"), std::string::npos);
  EXPECT_NE(text(p.animalSpecText2).find(">60%"), std::string::npos);
  int before = 0, after = 0;
  for (const auto& s : p.stars1)
    before += shown(s->gameObject());
  for (const auto& s : p.stars2)
    after += shown(s->gameObject());
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 3);
}

// Each open() counts the reward once, whatever its displayed value: two openings with the value 20
// add 2 to items[52], not 40. Opening a popup again therefore has a lasting effect, even without a
// press on OK.
TEST(KanryouEnsyutsu, GoalRewardTextsAndItsCountOnEveryOpening) {
  BoardFixture b;
  MokuhyouPresentKanryouEnsyutsu& p = *b.scene->mokuhyouPresentKanryouEnsyutsu;
  auto& items = StatusManager::Instance()->items;
  const int32_t hearts = items[52];
  p.open(52, 20);
  EXPECT_EQ(text(p.itemValueText1), "20");
  EXPECT_FLOAT_EQ(p.itemValueText1->gameObject().rectTransform()->anchoredPosition().x, 10);
  EXPECT_FALSE(shown(p.itemValueText2->gameObject()));
  p.open(52, 20);
  EXPECT_EQ(items[52], hearts + 2);
  // A large amount is shortened and spread over three texts, which together read "1.23C", and the
  // first text moves left from 10 to -36.7 to make room.
  p.open(51, 1234567);
  EXPECT_FLOAT_EQ(p.itemValueText1->gameObject().rectTransform()->anchoredPosition().x, -36.7f);
  EXPECT_EQ(text(p.itemValueText1) + text(p.itemValueText2) + text(p.itemValueText3), "1.23C");
}

// These two popups pay out inside open(), so the state is read just before and just after each
// call, with no time run in between that could change it.
TEST(KanryouEnsyutsu, RouletteAndThanksgivingGrantTheirPrizeWhenTheyOpen) {
  BoardFixture b;
  StatusManager* st = StatusManager::Instance();
  // The boost is one and a half times with the fraction dropped: 81 x 1.5 = 121.5 gives 121.
  EXPECT_EQ(RouletteKanryouEnsyutsu::heartNejiAmount(81, true), 121);
  EXPECT_EQ(RouletteKanryouEnsyutsu::heartNejiAmount(81, false), 81);
  RouletteKanryouEnsyutsu& r = *b.scene->rouletteKanryouEnsyutsu;
  const int32_t heart = st->heart;
  r.open(52);
  const int granted = st->heart - heart;
  // The amount varies from run to run, so only its range is fixed, and the text is compared with
  // what was really added.
  EXPECT_GE(granted, 80);
  EXPECT_LE(granted, 150);
  EXPECT_EQ(text(r.moneyText1), std::to_string(granted));
  EXPECT_TRUE(shown(r.coinHeartNejiWaku->gameObject()));
  EXPECT_FALSE(shown(r.itemSetsumeiText->gameObject()));
  const int32_t tickets = st->items[263];
  // A ticket is a plain item: its count rises by one, and the description takes the place of the
  // amount frame.
  r.open(263);
  EXPECT_EQ(st->items[263], tickets + 1);
  EXPECT_FALSE(shown(r.coinHeartNejiWaku->gameObject()));
  EXPECT_TRUE(shown(r.itemSetsumeiText->gameObject()));
  const int32_t kayaku = st->kayaku;
  r.open(54);
  // Gunpowder stops at its maximum, so with a full stock the count stays the same although the
  // text still says 1.
  EXPECT_EQ(st->kayaku, std::min(kayaku + 1, StatusManager::KAYAKU_MAX));
  EXPECT_EQ(text(r.moneyText1), "1");

  // With this time running, the grant is boosted. The limits below are those of the roulette times
  // one and a half: 80 becomes 120 and 150 becomes 225.
  st->skillNejiHeartTime = 30;
  const int32_t neji = st->neji;
  b.scene->kansyasaiKanryouEnsyutsu->open(53);
  const int nejiGranted = st->neji - neji;
  EXPECT_GE(nejiGranted, 120);
  EXPECT_LE(nejiGranted, 225);
  const double money = st->money;
  b.scene->kansyasaiKanryouEnsyutsu->open(99);
  EXPECT_EQ(st->money, money) << "any other number grants nothing";
  // The reward square and the chest only show what was granted.
  const auto before = st->items;
  b.scene->rewardMasKanryouEnsyutsu->open(2);
  b.scene->takaraGetKanryouEnsyutsu->open(264);
  EXPECT_EQ(st->items, before);
}

// Ends a reveal halfway in two ways, first through _remove() and then by destroying the object.
// The second runs 2.2 s and then 3 s more, past the 4.5 s at which OK would have appeared, so a
// step still scheduled would reach the destroyed popup.
TEST(KanryouEnsyutsu, TeardownMidRevealCallsNothingDestroyed) {
  BoardFixture b;
  StationKaihouKanryouEnsyutsu& p = *b.scene->stationKaihouKanryouEnsyutsu;
  p.open(2);
  b.seconds(1.2);
  EXPECT_TRUE(p.revealing());
  p._remove();
  EXPECT_FALSE(p.revealing());
  p.open(2);
  b.seconds(2.2);
  b.h.world().destroy(&p.gameObject());
  b.seconds(3);
}

namespace {

// One row of starting state and expected outcome. stations, interOnce and sinceInter are set
// before opening; request and save are expected within the frame of the press. closesAfter above 0
// means the popup stays up with its buttons off for about half a second; 0 leaves out those checks
// and asks only that it ends up closed.
struct OkCase {
  const char* presentation;
  int stations;
  bool interOnce;
  float sinceInter;
  bool request, save;
  double closesAfter;
};

}  // namespace

// Presses OK once per row and looks at the log, the save file and the popup in that order. Each
// row gets its own board, so flags and saved rows do not carry over.
TEST(KanryouEnsyutsu, OkDecidesTheInterstitialTheSaveAndTheClose) {
  // Neighbouring rows differ in what decides the request. A build asks with 3 stations open but
  // not with 2, an extension with 2 but not with 1. Once the flag is set, the chest asks at 121 s
  // but not at 60 s. In that 60 s row the chest does not save either, while the goal popup still
  // does.
  const OkCase cases[] = {
      {"kaihou", 2, false, 0, false, true, 0.5},   {"kaihou", 3, false, 0, true, true, 0.5},
      {"zouchiku", 1, false, 0, false, true, 0.5}, {"zouchiku", 2, false, 0, true, true, 0.5},
      {"takara", 2, true, 60, false, false, 0},    {"takara", 2, true, 121, true, true, 0.5},
      {"takara", 1, false, 0, false, true, 0.5},   {"reward", 5, false, 0, false, true, 0},
      {"goal", 2, true, 60, false, true, 0},       {"goal", 2, false, 0, true, true, 0.5},
  };
  for (const OkCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.presentation << " with " << c.stations << " open, once " << c.interOnce
                                    << " " << c.sinceInter << " s");
    BoardFixture b;
    GameScene& s = *b.scene;
    StatusManager* st = StatusManager::Instance();
    setStations(c.stations);
    st->showInterOnceFlg = c.interOnce;
    VideoRewards::Instance()->duration_Inter = c.sinceInter;
    KanryouEnsyutsu* pop = nullptr;
    const std::string p = c.presentation;
    if (p == "kaihou") {
      s.stationKaihouKanryouEnsyutsu->open(c.stations);
      pop = s.stationKaihouKanryouEnsyutsu.get();
    } else if (p == "zouchiku") {
      s.stationZouchikuKanryouEnsyutsu->open(1);
      pop = s.stationZouchikuKanryouEnsyutsu.get();
    } else if (p == "takara") {
      s.takaraGetKanryouEnsyutsu->open(261);
      pop = s.takaraGetKanryouEnsyutsu.get();
    } else if (p == "reward") {
      s.rewardMasKanryouEnsyutsu->open(0);
      pop = s.rewardMasKanryouEnsyutsu.get();
    } else {
      s.mokuhyouPresentKanryouEnsyutsu->open(52, 10);
      pop = s.mokuhyouPresentKanryouEnsyutsu.get();
    }
    // Just past 4.5 s, when OK has appeared in all the popups used here.
    b.seconds(4.6);
    // The log keeps growing across rows, so only the difference made by this press is compared.
    const int requests = GameHarness::logCount("ShowInterNow");
    st->reviewFlg = 1;  // a mark that only a save carries to the file
    // Sets the OK bit and leaves the other button bits as they are.
    pop->onButtonFlg |= 1;
    b.frame();
    EXPECT_EQ(GameHarness::logCount("ShowInterNow") - requests, c.request ? 1 : 0);
    EXPECT_EQ(saveRows(b.h.dataDir())["reviewFlg"].first == "1", c.save);
    if (c.request) {
      EXPECT_TRUE(st->showInterOnceFlg);
    }
    if (c.closesAfter > 0) {
      // The buttons go off at once, so a second press cannot be taken during the wait. The popup
      // is then still up at 0.4 s.
      EXPECT_FALSE(pop->buttonEnable);
      b.seconds(0.4);
      EXPECT_TRUE(pop->isShown());
      b.seconds(0.2);
    }
    b.seconds(0.6);
    EXPECT_FALSE(pop->isShown());
  }
}

// What follows a build depends on how many stations are open, and it appears only once the popup
// has closed. Every row is pressed the same way and checked for the three-dice notice, the ending
// and the review popup, including the rows where none of them may come.
TEST(KanryouEnsyutsu, AStationBuiltLeadsToTheThreeDiceNoticeTheReviewOnceOrTheEnding) {
  struct Case {
    int stations;
    bool reviewed, review;
    bool dice3;
    const char* log;
    bool reviewPop;
  };
  // Three open stations bring the dice notice, five bring the review popup unless reviewFlg is
  // already set, and twenty bring the ending. The rows with four and six stations expect no
  // follow-up, the latter in review mode.
  const Case cases[] = {{3, false, false, true, nullptr, false},
                        {4, false, false, false, nullptr, false},
                        {5, false, false, false, nullptr, true},
                        {5, true, false, false, nullptr, false},
                        {6, false, true, false, nullptr, false},
                        {20, false, false, false, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stations);
    BoardFixture b;
    GameScene& s = *b.scene;
    setStations(c.stations);
    StatusManager::Instance()->reviewFlg = c.reviewed ? 1 : 0;
    // Review mode is the inverse of the check result, as in the layout test.
    AdManager::Instance()->setCheckOK(!c.review);
    const int logs = c.log ? GameHarness::logCount(c.log) : 0;
    s.stationKaihouKanryouEnsyutsu->open(c.stations);
    b.seconds(4.6);
    s.stationKaihouKanryouEnsyutsu->onButtonFlg |= 1;
    b.frame();
    // One frame takes the press, then 0.4 s and 0.6 s enclose the half-second close.
    b.seconds(0.4);
    EXPECT_FALSE(s.dice3RensyaPop->gameObject().activeSelf()) << "the follow-up waits for the close";
    b.seconds(0.2);
    EXPECT_EQ(s.dice3RensyaPop->gameObject().activeSelf(), c.dice3);
    EXPECT_EQ(s.endingEnsyutsu->isShown(), c.stations == 20) << "the ending, when every station is open";
    if (c.log) {
      EXPECT_EQ(GameHarness::logCount(c.log), logs + 1);
    }
    EXPECT_EQ(s.reviewPop->gameObject().activeSelf(), c.reviewPop);
    // The flag ends at 1 if it was set before or if the review popup has just appeared, which is
    // what keeps that popup to a single showing.
    EXPECT_EQ(StatusManager::Instance()->reviewFlg, c.reviewed || c.reviewPop ? 1 : 0);
  }
}
