#include <gtest/gtest.h>

#include "board/events/DougaMissPop.h"
#include "app/Tutility.h"
#include "depot/DepotArt.h"
#include "depot/NejiDougaRewardPop.h"
#include "game/depot/DepotFixture.h"
#include "support/VideoService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Outcome = engine::Mediation::Outcome;

// The screw video: a failure pays nothing and opens the failed popup; the next watched video pays
// once (not twice through a handler the failure left); a video closed early pays nothing; leaving
// the depot leaves no handler behind.
TEST(DepotVideo, AWatchedVideoPaysOnceAfterAFailureAndNothingIsLeftSubscribed) {
  DepotFixture d([](StatusManager& st) {
    st.neji = 100;
    st.nejiRewardInterval = 0;
  });
  engine::Mediation& m = awakenVideoService(d.h().world(), 0.5);
  SyaryoukichiScene& s = *d.scene;
  StatusManager& st = DepotFixture::st();
  NejiDougaRewardPop& offer = *s.nejiDougaRewardPop;
  const int32_t goal4 = st.mokuhyouTasseiJoukyous[4];
  const auto watch = [&](Outcome outcome) {
    offer.open();
    d.frame();
    offer.onButtonFlg |= 2;
    m.steer(outcome);
    d.seconds(2);
  };
  watch(Outcome::Failed);
  EXPECT_EQ(st.neji, 100);
  EXPECT_TRUE(s.dougaMissPop->isShown());
  s.dougaMissPop->onButtonFlg |= 1;
  d.seconds(0.5);
  watch(Outcome::Closed);
  EXPECT_EQ(st.neji, 100) << "closed early: nothing";
  EXPECT_EQ(st.nejiRewardInterval, 0);
  watch(Outcome::Watched);
  EXPECT_EQ(st.neji, 300) << "one grant of 200";
  EXPECT_GE(st.nejiRewardInterval, StatusManager::NEJI_REWARD_INTERVAL_MAX - 2) << "counting down from 900";
  EXPECT_EQ(st.mokuhyouTasseiJoukyous[4], goal4 + 1);
  EXPECT_EQ(st.rewardNejiRewardLog, 1);
  EXPECT_EQ(s.rewardNejiReward, 1);
  EXPECT_FALSE(s.rewardNejiRewardAdFlg()) << "the grant clears the flag";
  EXPECT_EQ(st.logEventNames.back(), "動画：ネジリワード");
  EXPECT_EQ(d.analytics().back(), "rewardNejiReward");
  EXPECT_TRUE(s.nejiDougaRewardKanryouPop->isShown());
  EXPECT_EQ(s.nejiDougaRewardKanryouPop->nejiText->text(), "200");
  EXPECT_FALSE(offer.isShown());
  // The cooldown disables the offer's button and shows its countdown.
  offer.open();
  EXPECT_TRUE(offer.nejiIntervalWaku->gameObject().activeSelf());
  EXPECT_EQ(offer.nejiIntervalText->text(), Tutility::secHenkan(st.nejiRewardInterval));
  EXPECT_FALSE(DepotArt::enabled(offer.nejiRewardButton));
  // A video still on show when the depot is left pays nothing afterwards.
  st.nejiRewardInterval = 0;
  offer.buttonUpdate();
  offer.onButtonFlg |= 2;
  d.frame();
  EXPECT_TRUE(s.rewardNejiRewardSubscribed());
  s._remove();
  EXPECT_FALSE(s.rewardNejiRewardSubscribed());
}

}  // namespace
