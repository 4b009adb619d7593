#include "depot/SyaryoukichiSceneUILayerController.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/scene/BoardTap.h"
#include "depot/PartsList.h"
#include "depot/SyaryoukichiScene.h"
#include "depot/SyaryoukichiSceneFooter.h"
#include "depot/SyaryoukichiSceneHeader.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

void placeAt(engine::GameObject* object, glm::vec2 position) {
  if (engine::RectTransform* r = object ? object->rectTransform() : nullptr) r->setAnchoredPosition(position);
}

}  // namespace

void SyaryoukichiSceneUILayerController::onStart() {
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

void SyaryoukichiSceneUILayerController::onMainUI_Down(const MouseEvent& e) {
  onButtonFlg |= 1;
  onButtonPosition = {e.x, e.y};
  BoardTap::down({onButtonDownFlg, downTime, downXY}, e, world().clock().ticks());
}

void SyaryoukichiSceneUILayerController::onMainUI_Up(const MouseEvent& e) {
  onButtonFlg |= 2;
  onButtonPosition = {e.x, e.y};
  if (BoardTap::up({onButtonDownFlg, downTime, downXY}, world().clock().ticks())) onButtonFlg |= 16;
}

void SyaryoukichiSceneUILayerController::onMainUI_Move(const MouseEvent& e) {
  onButtonFlg |= 4;
  onButtonPosition = {e.x, e.y};
  BoardTap::move({onButtonDownFlg, downTime, downXY}, e);
}

void SyaryoukichiSceneUILayerController::onMainUI_Out(const MouseEvent& e) {
  onButtonFlg |= 8;
  onButtonDownFlg = 0;
  onButtonPosition = {e.x, e.y};
}

void SyaryoukichiSceneUILayerController::uiPositionSet() {
  SyaryoukichiScene* scene = syaryoukichiScene.get();
  if (!scene) return;
  const float adjY = scene->adjY;
  if (SyaryoukichiSceneHeader* h = scene->syaryoukichiSceneHeader.get()) placeAt(&h->gameObject(), {0, adjY});
  if (SyaryoukichiSceneFooter* f = scene->syaryoukichiSceneFooter.get()) placeAt(&f->gameObject(), {0, -adjY});
  if (PartsList* list = partsList.get()) {
    placeAt(list->header.get(), {0, adjY + 556});
    placeAt(list->footer.get(), {0, -559 - adjY});
    if (engine::RectTransform* r = list->scrollRect()) r->setHeight(r->size().y + 2 * adjY);
  }
}

void SyaryoukichiSceneUILayerController::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(mainUI_bg);
  map.remap(partsList);
}
