#include <gtest/gtest.h>

#include "app/MouseEvent.h"
#include "board/world/Penguin.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigame/MinigameFixture.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneUILayerController.h"
#include "minigame/PenguinGetUI.h"

namespace {

// The opening banner: the explanation slides in, holds, leaves; the trumpet sounds as it has
// left (6.5 s), the start caption comes and goes, and the backdrop is hidden at 8.5 s.
TEST(PenguinGetHud, TheOpeningBannerSoundsTheTrumpetAtSixAndAHalfSeconds) {
  MinigameFixture m;
  PenguinGetUI& ui = *m.scene->penguinGetUI;
  ui.startImageOpen();
  const int before = MinigameFixture::played("ミニゲーム_スタートラッパ音");
  const auto x = [](const engine::Ref<engine::GameObject>& g) { return g->rectTransform()->anchoredPosition().x; };
  EXPECT_FLOAT_EQ(x(ui.setsumei), 640);
  m.seconds(1.05);
  EXPECT_NEAR(x(ui.setsumei), 0, 1e-3f);
  m.seconds(5.3);
  EXPECT_EQ(MinigameFixture::played("ミニゲーム_スタートラッパ音"), before);
  m.seconds(0.2);
  EXPECT_NEAR(x(ui.setsumei), -640, 1e-3f);
  EXPECT_EQ(MinigameFixture::played("ミニゲーム_スタートラッパ音"), before + 1);
  m.seconds(0.55);
  EXPECT_NEAR(x(ui.start), 0, 1e-3f);
  EXPECT_TRUE(ui.startImage->activeSelf());
  m.seconds(1.5);
  EXPECT_FALSE(ui.startImage->activeSelf());
}

// The lure button's look follows the stock at each refresh: greyed without a number at 0, back
// with its count when a lure returns.
TEST(PenguinGetHud, TheLureButtonGreysAtZeroAndComesBackWithAReturnedLure) {
  MinigameFixture m([](StatusManager& s) { s.items[251] = 0; });
  PenguinGetSceneFooter& f = *m.scene->penguinGetSceneFooter;
  EXPECT_EQ(f.itemButtons[0]->sprite()->name, "ペンギンゲット_札束b");
  EXPECT_FALSE(f.itemTexts[0]->gameObject().activeSelf());
  m.status().items[251] = 1;
  m.seconds(1.1);
  EXPECT_EQ(f.itemButtons[0]->sprite()->name, "ペンギンゲット_札束a");
  EXPECT_TRUE(f.itemTexts[0]->gameObject().activeSelf());
  EXPECT_EQ(f.itemTexts[0]->text(), "1");
}

// The touch layer's bits: a release within 0.15 s without moving is a tap too; a later one is not.
TEST(PenguinGetHud, TheTouchLayerRecordsAReleaseAndATap) {
  MinigameFixture m;
  PenguinGetSceneUILayerController& layer = *m.scene->penguinGetSceneUILayerController;
  struct Case {
    int frames;
    int bits;
  };
  for (const Case c : {Case{8, 2 | 16}, Case{10, 2}}) {
    SCOPED_TRACE(c.frames);
    MouseEvent e;
    e.x = 10;
    e.y = 20;
    layer.onMainUI_Down(e);
    m.frame(c.frames);
    layer.onButtonFlg = 0;
    layer.onMainUI_Up(e);
    EXPECT_EQ(layer.onButtonFlg, c.bits);
    EXPECT_EQ(layer.onButtonPosition, glm::vec2(10, 20));
    layer.onButtonFlg = 0;
  }
}

}  // namespace
