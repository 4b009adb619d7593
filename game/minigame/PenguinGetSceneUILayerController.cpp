#include "minigame/PenguinGetSceneUILayerController.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/scene/BoardTap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigame/PenguinGetScene.h"
#include "minigame/PenguinGetSceneFooter.h"
#include "minigame/PenguinGetSceneHeader.h"

void PenguinGetSceneUILayerController::remapRefs(const engine::CloneMap& map) {
  map.remap(penguinGetScene);
  map.remap(mainUI_bg);
  map.remap(catchItemImage);
}

void PenguinGetSceneUILayerController::onStart() {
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

void PenguinGetSceneUILayerController::onMainUI_Down(const MouseEvent& e) {
  onButtonFlg |= 1;
  onButtonPosition = {e.x, e.y};
  BoardTap::down({onButtonDownFlg, downTime, downXY}, e, world().clock().ticks());
}

void PenguinGetSceneUILayerController::onMainUI_Up(const MouseEvent& e) {
  onButtonFlg |= 2;
  onButtonPosition = {e.x, e.y};
  if (BoardTap::up({onButtonDownFlg, downTime, downXY}, world().clock().ticks())) onButtonFlg |= 16;
}

void PenguinGetSceneUILayerController::onMainUI_Move(const MouseEvent& e) {
  onButtonFlg |= 4;
  onButtonPosition = {e.x, e.y};
  BoardTap::move({onButtonDownFlg, downTime, downXY}, e);
}

void PenguinGetSceneUILayerController::onMainUI_Out(const MouseEvent& e) {
  onButtonFlg |= 8;
  onButtonDownFlg = 0;
  onButtonPosition = {e.x, e.y};
}

void PenguinGetSceneUILayerController::uiPositionSet() {
  PenguinGetScene* scene = penguinGetScene.get();
  if (!scene) return;
  if (PenguinGetSceneHeader* h = scene->penguinGetSceneHeader.get())
    if (engine::RectTransform* r = h->gameObject().rectTransform()) r->setAnchoredPosition({0, scene->adjY});
  if (PenguinGetSceneFooter* f = scene->penguinGetSceneFooter.get())
    if (engine::RectTransform* r = f->gameObject().rectTransform()) r->setAnchoredPosition({0, -scene->adjY});
}
