/*
 * Registers listeners on the background object and translates each pointer event into bits and a
 * position. The bits are ORed in and never cleared here, so a press and release between two reads
 * both survive as 3, or 0x13 when they made a tap. BoardTap works on the press fields handed to it
 * and decides what counts as one.
 */
#include "board/scene/TouchLayer.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/scene/BoardTap.h"
#include "engine/core/World.h"

void TouchLayer::onStart() {
  engine::GameObject* bg = mainUI_bg.get();
  if (!bg) return;
  MyClickManager* cm = MyClickManager::Instance();
  cm->addEventListenerDownUp(
      bg, [this](const MouseEvent& e) { onMainUI_Down(e); }, [this](const MouseEvent& e) { onMainUI_Up(e); });
  cm->addEventListenerMove(bg, [this](const MouseEvent& e) { onMainUI_Move(e); });
  cm->addEventListenerOut(bg, [this](const MouseEvent& e) { onMainUI_Out(e); });
  cm->setDownMeido(bg, 1);
  cm->setIsBubbleEvent(bg, true);
}

void TouchLayer::onMainUI_Down(const MouseEvent& e) {
  onButtonFlg |= 1;
  onButtonPosition = {e.x, e.y};
  BoardTap::down({onButtonDownFlg, downTime, downXY}, e, world().clock().ticks());
}

void TouchLayer::onMainUI_Up(const MouseEvent& e) {
  onButtonFlg |= 2;
  onButtonPosition = {e.x, e.y};
  if (BoardTap::up({onButtonDownFlg, downTime, downXY}, world().clock().ticks())) onButtonFlg |= 0x10;
}

void TouchLayer::onMainUI_Move(const MouseEvent& e) {
  onButtonFlg |= 4;
  onButtonPosition = {e.x, e.y};
  BoardTap::move({onButtonDownFlg, downTime, downXY}, e);
}

void TouchLayer::onMainUI_Out(const MouseEvent& e) {
  onButtonFlg |= 8;
  // Leaving the background ends the held press directly, without asking BoardTap.
  onButtonDownFlg = 0;
  onButtonPosition = {e.x, e.y};
}
