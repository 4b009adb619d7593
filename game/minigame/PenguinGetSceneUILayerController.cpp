/*
 * Places the scene's header and footer from its adjY, and redirects the references held here when
 * the object is cloned.
 */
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

void PenguinGetSceneUILayerController::uiPositionSet() {
  PenguinGetScene* scene = penguinGetScene.get();
  if (!scene) return;
  // Either bar may be missing, or have no rect transform, without stopping the other. With adjY 40
  // the header goes to y 40 and the footer to y -40.
  if (PenguinGetSceneHeader* h = scene->penguinGetSceneHeader.get())
    if (engine::RectTransform* r = h->gameObject().rectTransform()) r->setAnchoredPosition({0, scene->adjY});
  if (PenguinGetSceneFooter* f = scene->penguinGetSceneFooter.get())
    if (engine::RectTransform* r = f->gameObject().rectTransform()) r->setAnchoredPosition({0, -scene->adjY});
}
