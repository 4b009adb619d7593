#include <string>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "app/MainEngine.h"
#include "app/MyUtil.h"
#include "app/WritingStyle.h"
#include "board/events/DougaMissPop.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/MokutekichiPop.h"
#include "data/MySQL.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SaveRows.h"
#include "support/VideoService.h"

namespace {

using SM = StatusManager;
using Outcome = engine::Mediation::Outcome;

std::string money(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b,
                  const engine::Ref<engine::Text>& c) {
  return a->text() + b->text() + c->text();
}

// A board past the opening, the destination notice closed, earning `spec` a second.
struct IdleBoard {
  BoardFixture b{[](StatusManager& st) { st.tutorialFlg = SM::TUTORIAL_END_ALL; }};
  GameScene& s = *b.scene;
  HouchiPop& pop = *s.houchiPop;

  explicit IdleBoard(double spec = 2) {
    s.mokutekichiPop->onButtonFlg = 1;
    b.seconds(0.5);
    st().spec = spec;
  }
  StatusManager& st() { return *StatusManager::Instance(); }
  /// The app goes to the background for `seconds` and comes back; the popup has time to open.
  /// From 15 minutes on the clock would send the game back to the title, so longer absences are
  /// written into the money stamp instead.
  void away(double seconds) {
    b.h.world().applicationPause.raise(true);
    if (seconds < 900)
      b.h.world().clock().shift(seconds);
    else
      MainEngine::InstanceIfAny()->so->data.insert_or_assign("deactiveTime_money",
                                              MyUtil::GetMsec() - static_cast<int64_t>(seconds * 1000));
    b.h.world().applicationPause.raise(false);
    st().spec = 2;  // the resume recomputes the income per second
    b.seconds(0.5);
  }
  double savedMoney() { return std::stod(saveRows(b.h.dataDir()).at("money").first); }
};

}  // namespace

TEST(HouchiPop, ShowsTheMinutesAndTheMeterOfTheAbsenceUpToItsMaximum) {
  struct Case {
    int seconds;
    const char* minutes;
    float meter;
  } cases[] = {{60, "1", 60.0f / 10800}, {5432, "90", 5432.0f / 10800}, {10800, "180", 1}, {40000, "180", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    IdleBoard r;
    ASSERT_EQ(r.st().getChudanTimeMax(), 10800) << "no animal lengthens the absence here";
    r.away(c.seconds);
    ASSERT_TRUE(r.pop.isShown());
    EXPECT_EQ(r.st().keikaSec, std::min(c.seconds, 10800));
    EXPECT_EQ(r.pop.houchiTimeText->text(), c.minutes);
    EXPECT_EQ(r.pop.houchiTimeMaxText->text(), "180");
    EXPECT_EQ(r.pop.timeEndText->text(), "180");
    EXPECT_FLOAT_EQ(r.pop.meter->fillAmount(), c.meter);
    EXPECT_EQ(money(r.pop.moneyText1, r.pop.moneyText2, r.pop.moneyText3),
              WritingStyle::convertMoneyStyle(r.s.houchiMoney));
  }
}

TEST(HouchiPop, NoPopupAndNoIncomeForAnAbsenceUnderAMinute) {
  IdleBoard r;
  const double before = r.st().money;
  r.away(59);
  EXPECT_FALSE(r.pop.isShown());
  EXPECT_FALSE(r.s.houchiPopOpenFlg);
  EXPECT_NEAR(r.st().money, before, 2 * 2.0) << "only the ticks since";
}

TEST(HouchiPop, OkCreditsTheAmountOnceAndTheSaveKeepsIt) {
  IdleBoard r;
  const double before = r.st().money;
  r.away(3600);
  ASSERT_TRUE(r.pop.isShown());
  const double amount = r.s.houchiMoney;
  EXPECT_DOUBLE_EQ(amount, 2.0 * 3600);
  EXPECT_LT(r.st().money - before, 10) << "nothing is credited before OK";
  // Left without taking it: the same absence, and the time since, is offered again, not added.
  r.away(600);
  ASSERT_TRUE(r.pop.isShown());
  EXPECT_DOUBLE_EQ(r.s.houchiMoney, 2.0 * 4200) << "counted from the first stamp, in whole seconds";
  const double offered = r.s.houchiMoney;
  const double beforeOk = r.st().money;
  r.pop.onButtonFlg = 2;
  r.b.frame();
  EXPECT_DOUBLE_EQ(r.st().money, beforeOk + offered);
  r.b.seconds(0.5);
  EXPECT_FALSE(r.pop.isShown());
  // The next absence starts from the OK: only its own minutes are offered, and the save holds the
  // credited money.
  r.away(120);
  ASSERT_TRUE(r.pop.isShown());
  EXPECT_NEAR(r.s.houchiMoney, 2.0 * 120, 2.0 * 1.5);
  EXPECT_NEAR(r.savedMoney(), beforeOk + offered, 2.0 * 3);
}

TEST(HouchiPop, AWatchedVideoCreditsTwiceTheAmountAndTheBonusPopupShowsIt) {
  IdleBoard r;
  engine::Mediation& video = awakenVideoService(r.b.h.world());
  r.away(1800);
  ASSERT_TRUE(r.pop.isShown());
  const double amount = r.s.houchiMoney;
  // No video in stock: the video-failed popup, the idle popup stays with nothing paid.
  video.setStock(false);
  r.pop.onButtonFlg = 1;
  r.b.seconds(0.5);
  EXPECT_TRUE(r.pop.isShown());
  EXPECT_TRUE(r.s.dougaMissPop->isShown());
  r.s.dougaMissPop->onButtonFlg = 1;
  video.setStock(true);
  r.b.seconds(0.5);
  const double before = r.st().money;
  video.steer(Outcome::Watched);
  r.pop.onButtonFlg = 1;
  r.b.seconds(2.5);
  EXPECT_NEAR(r.st().money - before, 2 * amount, 2.0 * 3) << "twice the amount, not the amount plus twice";
  EXPECT_DOUBLE_EQ(r.s.houchiMoney, 2 * amount);
  EXPECT_FALSE(r.pop.isShown());
  HouchiBonusPop& bonus = *r.s.houchiBonusPop;
  ASSERT_TRUE(bonus.isShown());
  EXPECT_EQ(money(bonus.moneyText1, bonus.moneyText2, bonus.moneyText3), WritingStyle::convertMoneyStyle(2 * amount));
  EXPECT_EQ(r.st().rewardHouchiBonusLog, 1);
  bonus.onButtonFlg = 1;
  r.b.seconds(0.5);
  EXPECT_FALSE(bonus.isShown());
  r.away(120);
  EXPECT_NEAR(r.s.houchiMoney, 2.0 * 120, 2.0 * 3) << "the video renewed the stamp";
}

// It waits for the destination popup (HudDispatch's test); should both ever be up, it is on top.
TEST(HouchiPop, LiesAboveTheDestinationPopup) {
  BoardFixture b{[](StatusManager& st) { st.tutorialFlg = SM::TUTORIAL_END_ALL; }};
  GameScene& s = *b.scene;
  ASSERT_EQ(&s.houchiPop->gameObject().transform().parent()->gameObject(),
            &s.mokutekichiPop->gameObject().transform().parent()->gameObject());
  EXPECT_GT(s.houchiPop->gameObject().siblingIndex(), s.mokutekichiPop->gameObject().siblingIndex())
      << "drawn over it";
  EXPECT_GT(s.houchiBonusPop->gameObject().siblingIndex(), s.mokutekichiPop->gameObject().siblingIndex());
}
