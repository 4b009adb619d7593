#include <gtest/gtest.h>

#include <string>

#include "../BoardFixture.h"
#include "app/SceneController.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/hud/TutorialPop.h"
#include "board/world/Train1.h"
#include "data/StatusManager.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using SM = StatusManager;

std::string spriteOf(const engine::Image& image) {
  const engine::Sprite* s = image.sprite();
  return s ? s->name : "";
}

// The notice's picture and effect by the part's level; the sentence and the description come from
// the part's master row.
TEST(PartsToritsukePop, ShowsThePartsPictureAndEffectByItsLevel) {
  BoardFixture b;
  PartsToritsukePop& pop = *b.scene->partsToritsukePop;
  struct Case {
    int32_t level;
    const char* picture;
    const char* effect;
  } cases[] = {
      {0, "パーツのアイコン7b", "まだ整備されていません"},
      {1, "パーツのアイコン7a", "全ての駅の収益<color=#CA3054>1.5</color>倍"},
      {2, "パーツBのアイコン7a", "全ての駅の収益<color=#CA3054>1.5</color>倍"},
      {3, "パーツCのアイコン7a", "全ての駅の収益<color=#CA3054>1.5</color>倍"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SM::Instance()->items[SM::TRAIN_PARTS_ITEM_INDEX_ADD + 7] = c.level;
    pop.open(7);
    EXPECT_TRUE(pop.isShown());
    EXPECT_TRUE(pop.partsImage->gameObject().activeSelf());
    EXPECT_EQ(spriteOf(*pop.partsImage), c.picture);
    EXPECT_EQ(pop.skillText->text(), c.effect);
    EXPECT_EQ(pop.partsNameText->text(), "運転室を\n汽車に取り付けました！");
    EXPECT_EQ(pop.setsumeiText->text(), "運転士ペンギンの特等席。整備すると駅のもうけが増えるよ。");
  }
  // A level out of range leaves the picture as it was.
  SM::Instance()->items[SM::TRAIN_PARTS_ITEM_INDEX_ADD + 7] = 4;
  pop.open(7);
  EXPECT_EQ(spriteOf(*pop.partsImage), "パーツCのアイコン7a");
}

// Shown once after the depot; once it is closed the tutorial's customise chapter speaks, and its
// end opens the customise button; the next start of the board does not show the popup again.
TEST(PartsToritsukePop, ShownOnceAndTheCustomiseChapterAfterItOpensTheCustomiseButton) {
  BoardFixture b([](SM& st) {
    st.tutorialFlg = SM::TUTORIAL_END_ALL & ~SM::TUTORIAL_TRAIN_CUSTOM_END;
    st.trainPartsToritsukePartsNo = 15;
    st.items[SM::TRAIN_PARTS_ITEM_INDEX_ADD + 15] = 1;
  });
  GameScene& s = *b.scene;
  ASSERT_TRUE(s.partsToritsukePop->isShown());
  EXPECT_EQ(s.partsToritsukePop->partsNameText->text(), "客車の台わくを\n汽車に取り付けました！");
  b.seconds(0.5);
  EXPECT_FALSE(s.train1->customButton->activeSelf()) << "the customise chapter is not over";
  s.partsToritsukePop->onButtonFlg = 1;
  b.frame();
  b.seconds(1);
  EXPECT_FALSE(s.partsToritsukePop->isShown());
  TutorialPop& pop = *s.tutorialPop;
  ASSERT_TRUE(pop.isShown()) << "text 42 follows the closed popup";
  EXPECT_FALSE(s.train1->customButton->activeSelf());
  for (int tap = 0; tap < 4; ++tap) {
    ASSERT_TRUE(b.h.until([&] { return pop.getNextOK(); }, 120)) << tap;
    pop.onButtonFlg = 1;
    b.frame(2);
  }
  EXPECT_NE(SM::Instance()->tutorialFlg & SM::TUTORIAL_TRAIN_CUSTOM_END, 0);
  b.seconds(1);
  EXPECT_TRUE(s.train1->customButton->activeSelf());
  SceneController::Instance()->toScene("GameScene");
  b.h.until([] { return BoardFixture::settledOn("GameScene") && BoardFixture::board() &&
                        BoardFixture::board()->firstUpdateCompleteFlg; });
  EXPECT_FALSE(BoardFixture::board()->partsToritsukePop->isShown());
}

}  // namespace
