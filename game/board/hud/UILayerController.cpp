/*
 * Fits the board's interface to the screen by spreading one vertical margin, the scene's `adjY`,
 * over it: headers move up, footers down, and the lists between them grow. Headers and footers get
 * absolute positions, but `cameraUI` and the scrolls change relative to their present values.
 * `uiPositionSet` therefore has to run once per layout, as a second call would add the margin
 * again.
 */
#include "board/hud/UILayerController.h"

#include "app/MouseEvent.h"
#include "app/MyClickManager.h"
#include "board/camera/CameraUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalListScroll.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouListScroll.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardTap.h"
#include "board/scene/GameScene.h"
#include "engine/ui/RectTransform.h"

namespace {

// Null passes through, so the helpers below skip a piece that is not there.
engine::RectTransform* rectOf(engine::GameObject* object) {
  return object ? object->rectTransform() : nullptr;
}

void placeAt(engine::GameObject* object, glm::vec2 position) {
  if (engine::RectTransform* r = rectOf(object)) r->setAnchoredPosition(position);
}

void moveBy(engine::GameObject* object, glm::vec2 offset) {
  if (engine::RectTransform* r = rectOf(object)) r->setAnchoredPosition(r->anchoredPosition() + offset);
}

void growBy(engine::GameObject* object, float height) {
  if (engine::RectTransform* r = rectOf(object)) r->setHeight(r->size().y + height);
}

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& component) {
  T* c = component.get();
  return c ? &c->gameObject() : nullptr;
}

}  // namespace

void UILayerController::uiPositionSet() {
  GameScene* scene = gameScene.get();
  if (!scene) return;
  const float adjY = scene->adjY;
  placeAt(objectOf(scene->header), {0, adjY});
  placeAt(objectOf(scene->footer), {0, -adjY});
  moveBy(objectOf(scene->cameraUI), {0, -adjY});
  if (StationList* s = stationList.get()) {
    placeAt(s->header.get(), {0, 486 + adjY});
    placeAt(s->footer.get(), {0, -559 - adjY});
    // Header and footer each move out by `adjY`, so the gap grows by twice that: at 50 they stand
    // at 536 and -609, and the scroll is 100 taller.
    growBy(objectOf(s->stationListScroll), 2 * adjY);
  }
  if (AnimalList* a = animalList.get()) {
    placeAt(a->header.get(), {0, 500 + adjY});
    placeAt(a->footer.get(), {0, -559 - adjY});
    engine::GameObject* scroll = a->animalListScroll ? &a->animalListScroll->gameObject() : nullptr;
    growBy(scroll, adjY);
    // Grows by one `adjY` and drops by half of it. At 50, with a centred pivot, the top edge stays
    // put and the bottom edge goes down 50 with the footer.
    moveBy(scroll, {0, -0.5f * adjY});
  }
  if (MokuhyouList* m = mokuhyouList.get()) {
    placeAt(m->header.get(), {0, 486 + adjY});
    placeAt(m->footer.get(), {0, -559 - adjY});
    growBy(objectOf(m->mokuhyouListScroll), 2 * adjY);
  }
}
