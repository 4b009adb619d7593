#include "services/ReviewPop.h"

#include <vector>

#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "board/progression/StationKaihouKanryouEnsyutsu.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "services/SharePop.h"
#include "services/UniWebAd.h"
#include "../board/BoardFixture.h"

namespace {

bool shown(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeSelf();
}

TEST(ReviewPop, PanelsFollowTheButtonsAndOnlyButtonFourOpensTheReviewPage) {
  struct Case {
    const char* what;
    std::vector<int32_t> presses;  // one press per panel, 0.8 s apart
    bool reviewPage;
  };
  const Case cases[] = {
      {"liked, reviewed", {1, 8}, true},
      {"liked, later", {1, 0x10}, false},
      {"so-so", {2}, false},
      {"not really", {4}, false},
  };
  BoardFixture b;
  ReviewPop& pop = *b.scene->reviewPop;
  const auto& opened = b.h.world().module<engine::Platform>().openedUrls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t urls = opened.size();
    pop.open();
    b.seconds(0.5);
    EXPECT_TRUE(shown(pop.waku1));
    EXPECT_FALSE(shown(pop.waku2));
    EXPECT_FALSE(shown(pop.waku3));
    for (int32_t bit : c.presses) {
      pop.onButtonFlg |= bit;
      b.frame();
      b.seconds(0.85);
    }
    EXPECT_FALSE(shown(pop.waku1));
    EXPECT_FALSE(shown(pop.waku2));
    EXPECT_TRUE(shown(pop.waku3));
    EXPECT_FLOAT_EQ(pop.waku3->transform().localScale().x, 1);
    ASSERT_EQ(opened.size() - urls, c.reviewPage ? 1u : 0u);
    if (c.reviewPage) {
      EXPECT_EQ(opened.back(), "http://" + MainEngine::domain + "/api_v1/review.php?app_id=174");
    }
    pop.onButtonFlg |= 0x20;
    b.frame();
    EXPECT_TRUE(pop.gameObject().activeSelf());
    b.seconds(0.5);
    EXPECT_FALSE(pop.gameObject().activeSelf());
  }
}

TEST(BoardShare, TheStationCardOpensOverItsPresentationAndClosingRestartsTheRectangle) {
  BoardFixture b;
  GameScene& s = *b.scene;
  UniWebAd* rect = MainEngine::Instance()->ad600x500;
  s.stationKaihouKanryouEnsyutsu->open(7);
  b.seconds(4.6);
  ASSERT_TRUE(rect->is_start());
  s.stationKaihouKanryouEnsyutsu->onButtonFlg |= 2;
  b.frame();
  SharePop& pop = *s.sharePop;
  ASSERT_TRUE(pop.gameObject().activeSelf());
  EXPECT_EQ(pop.shareImage1->getComponent<engine::Image>()->sprite()->name, "シェア_3");
  EXPECT_EQ(pop.shareImageCenter->getComponent<engine::Image>()->sprite()->name, "各駅のアイコン7a");
  EXPECT_FALSE(rect->is_start());
  b.seconds(0.5);
  pop.onButtonFlg |= 2;
  b.frame();
  EXPECT_TRUE(rect->is_start()) << "the presentation behind shows the rectangle again";
  b.seconds(0.5);
  EXPECT_FALSE(pop.gameObject().activeSelf());
  EXPECT_TRUE(s.stationKaihouKanryouEnsyutsu->gameObject().activeSelf());
}

}  // namespace
