// The share buttons of the depot's and the minigame's completion presentations.
#include <gtest/gtest.h>

#include "app/MainEngine.h"
#include "board/world/Penguin.h"
#include "depot/PartsKanseiKanryouEnsyutsu.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/depot/DepotFixture.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetResultEnsyutsu.h"
#include "services/SharePop.h"
#include "services/UniWebAd.h"

namespace {

const engine::Sprite* cardOf(const SharePop& pop) {
  return pop.shareImage1->getComponent<engine::Image>()->sprite();
}

// Share opens the card over the presentation, which stays; the popup's return closes it and, the
// presentation being still shown, starts the rectangle slot again.
template <class Presentation, class Frames>
void shareOverPresentation(Presentation& shown, SharePop& pop, Frames frames, const char* card, const char* icon) {
  UniWebAd* rect = MainEngine::Instance()->ad600x500;
  ASSERT_NE(rect, nullptr);
  frames(2.0);
  EXPECT_TRUE(rect->is_start()) << "the presentation's slot";
  shown.onButtonFlg = 2;
  frames(0.5);
  ASSERT_TRUE(pop.gameObject().activeSelf());
  ASSERT_NE(cardOf(pop), nullptr);
  EXPECT_EQ(cardOf(pop)->name, card);
  EXPECT_EQ(pop.shareImageCenter->activeSelf(), icon != nullptr);
  if (icon) {
    EXPECT_EQ(pop.shareImageCenter->getComponent<engine::Image>()->sprite()->name, icon);
  }
  EXPECT_FALSE(rect->is_start()) << "stopped under the share popup";
  EXPECT_TRUE(shown.gameObject().activeInHierarchy()) << "the presentation stays";
  pop.onButtonFlg = 2;
  frames(0.6);
  EXPECT_FALSE(pop.gameObject().activeSelf());
  EXPECT_TRUE(rect->is_start()) << "started again over the presentation";
}

TEST(ShareButtons, TheDepotsPresentationSharesThePartsCard) {
  DepotFixture d([](StatusManager&) {
    DepotFixture::allLevels(1);
    DepotFixture::level(7) = 3;
  });
  ASSERT_NE(d.scene->sharePop.get(), nullptr);
  PartsKanseiKanryouEnsyutsu& p = *d.scene->partsKanseiKanryouEnsyutsu;
  p.open(7, 1);
  shareOverPresentation(p, *d.scene->sharePop, [&](double s) { d.seconds(s); }, "シェア_2",
                        "パーツCのアイコン7a");
}

TEST(ShareButtons, TheMinigamesResultSharesItsCard) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 0; });
  for (auto& p : m.scene->penguins)
    p->gameObject().setActive(false);
  m.scene->penguinStationIn(*m.scene->penguins[0]);
  m.seconds(8);
  PenguinGetResultEnsyutsu& r = *m.scene->penguinGetResultEnsyutsu;
  ASSERT_TRUE(r.gameObject().activeSelf());
  ASSERT_NE(m.scene->sharePop.get(), nullptr);
  shareOverPresentation(r, *m.scene->sharePop, [&](double s) { m.seconds(s); }, "シェア_1", nullptr);
}

}  // namespace
