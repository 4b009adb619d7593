/*
 * Builds full board scenes to check two jobs of the UI layer: where the HUD and the list pages sit
 * on a tall screen, and which pointer sequences count as a click. The layout test makes one board
 * per screen size and measures against the scene's own adjY. The click test feeds down, move, out
 * and up events to one layer by hand and shifts the world's clock instead of waiting.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "app/MouseEvent.h"
#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalListScroll.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouListScroll.h"
#include "board/progression/StationList.h"
#include "engine/ui/RectTransform.h"

namespace {

glm::vec2 at(const engine::Ref<engine::GameObject>& g) {
  return g->rectTransform()->anchoredPosition();
}
template <class T>
glm::vec2 atC(const engine::Ref<T>& c) {
  return c->gameObject().rectTransform()->anchoredPosition();
}

MouseEvent event(float x, float y) {
  MouseEvent e;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace

TEST(UILayerController, TallScreensMoveTheHudAndListsByTheOffsetOnce) {
  struct Case {
    int width, height;
  } cases[] = {{640, 1120}, {1080, 2340}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    BoardFixture b({}, c.width, c.height);
    GameScene& s = *b.scene;
    const float adjY = s.adjY;
    if (c.height == 1120)
      EXPECT_FLOAT_EQ(adjY, 0);
    else
      EXPECT_NEAR(adjY, 80, 1);
    UILayerController& layer = *s.uiLayerController;
    EXPECT_EQ(atC(s.header), glm::vec2(0, adjY));
    EXPECT_EQ(atC(s.footer), glm::vec2(0, -adjY));
    EXPECT_EQ(atC(s.cameraUI), glm::vec2(0, -adjY));
    EXPECT_EQ(at(layer.stationList->header), glm::vec2(0, 486 + adjY));
    EXPECT_EQ(at(layer.stationList->footer), glm::vec2(0, -559 - adjY));
    // The header rises and the footer drops by adjY each, so the scroll area between them gains
    // twice that.
    EXPECT_FLOAT_EQ(layer.stationList->stationListScroll->rectTransform()->size().y, 1000 + 2 * adjY);
    EXPECT_EQ(at(layer.animalList->header), glm::vec2(0, 500 + adjY)) << "the title bar covers the board's header";
    // This list grows downward only. With adjY at 80 the height is 500 and the centre -370, so
    // around a centred pivot the top edge stays at -120.
    EXPECT_FLOAT_EQ(layer.animalList->animalListScroll->gameObject().rectTransform()->size().y, 420 + adjY);
    EXPECT_EQ(atC(layer.animalList->animalListScroll), glm::vec2(0, -330 - 0.5f * adjY));
    EXPECT_EQ(at(layer.mokuhyouList->header), glm::vec2(0, 486 + adjY));
    EXPECT_FLOAT_EQ(layer.mokuhyouList->mokuhyouListScroll->rectTransform()->size().y, 920 + 2 * adjY);
    EXPECT_EQ(at(layer.mokuhyouList->footer), glm::vec2(0, -559 - adjY));
  }
}

TEST(UILayerController, AClickIsAQuickPressReleasedWithoutMovingFifteenUnits) {
  BoardFixture b;
  UILayerController& layer = *b.scene->uiLayerController;
  engine::WallClock& clock = b.h.world().clock();
  struct Case {
    double heldSeconds;
    float moveX;
    bool out;
    bool click;
  } cases[] = {{0.1, 0, false, true},
               {0.2, 0, false, false},
               {0.1, 14.9f, false, true},
               {0.1, 15, false, false},
               {0.1, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heldSeconds << " " << c.moveX << " " << c.out);
    // The layer is shared by the cases, so a click bit left from the last one would hide a miss.
    layer.onButtonFlg = 0;
    layer.onMainUI_Down(event(10, 20));
    EXPECT_EQ(layer.onButtonDownFlg, 1);
    if (c.moveX != 0) layer.onMainUI_Move(event(10 + c.moveX, 20));
    if (c.out) layer.onMainUI_Out(event(10, 20));
    clock.shift(c.heldSeconds);
    // The release is back at the press position, so the 15-unit case is refused only if the
    // earlier move was remembered.
    layer.onMainUI_Up(event(10, 20));
    EXPECT_EQ((layer.onButtonFlg & 0x10) != 0, c.click);
    EXPECT_EQ(layer.onButtonFlg & 3, 3);
    EXPECT_EQ(layer.onButtonDownFlg, 0);
  }
}
