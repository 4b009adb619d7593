/*
 * Moves the depot's bars and the parts list outward by the scene's adjY. The positions are
 * absolute, but the scroll area's height is added to, so a second call to uiPositionSet would
 * stretch it again.
 */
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

void SyaryoukichiSceneUILayerController::uiPositionSet() {
  SyaryoukichiScene* scene = syaryoukichiScene.get();
  if (!scene) return;
  const float adjY = scene->adjY;
  if (SyaryoukichiSceneHeader* h = scene->syaryoukichiSceneHeader.get()) placeAt(&h->gameObject(), {0, adjY});
  if (SyaryoukichiSceneFooter* f = scene->syaryoukichiSceneFooter.get()) placeAt(&f->gameObject(), {0, -adjY});
  if (PartsList* list = partsList.get()) {
    // 556 and -559 repeat the heights given to these bars in buildPartsList; change them together.
    placeAt(list->header.get(), {0, adjY + 556});
    placeAt(list->footer.get(), {0, -559 - adjY});
    // With adjY 50, a height of 860 becomes 960, matching the 50 each bar moves.
    if (engine::RectTransform* r = list->scrollRect()) r->setHeight(r->size().y + 2 * adjY);
  }
}

void SyaryoukichiSceneUILayerController::remapRefs(const engine::CloneMap& map) {
  map.remap(syaryoukichiScene);
  map.remap(mainUI_bg);
  map.remap(partsList);
}
