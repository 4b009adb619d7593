/*
 * Turns taps on the animal list, the rank-up popup and the animal-get popup into board actions.
 * The update methods take the bits a view has collected and act on them. Showing an animal for the
 * list points the camera at it, stops it and lifts it; returning it restarts it and brings it down
 * again, finding it through the number the list holds. Show and return must therefore be paired
 * around a change of that number, or a lifted animal stays in the air.
 */
#include "board/scene/GameScene.h"

#include <string>

#include "app/MyUtil.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalChild.h"
#include "board/progression/AnimalGetPop.h"
#include "board/progression/AnimalList.h"
#include "board/progression/AnimalListNode.h"
#include "board/progression/AnimalRankUpPop.h"
#include "board/scene/BoardViews.h"
#include "board/world/Animal.h"
#include "data/AnimalData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"

namespace {

// The list shows its animal raised this far above the board.
constexpr float kListRaise = 1000;

// The shift is relative, so a lift and a drop of the same size cancel out, while two lifts of 1000
// in a row add up to 2000.
void raise(Animal& a, float dy) {
  glm::vec3 p = a.transform().localPosition();
  p.y += dy;
  a.transform().setLocalPosition(p);
}

}  // namespace

void GameScene::animalListAnimalShow(int32_t animalNoTemp, float fieldOfView, engine::BlendStyle blend) {
  // Numbers start at 1. Zero, a negative or too large number, or an empty slot gives null, and
  // then neither the camera nor an animal changes.
  Animal* a = animalNoTemp > 0 && static_cast<std::size_t>(animalNoTemp) < animals.size()
                  ? animals[static_cast<std::size_t>(animalNoTemp)].get()
                  : nullptr;
  if (!a) return;
  CameraViewer& rig = *cameraViewer;
  rig.startFollowView(&a->gameObject(), true, fieldOfView, blend);
  rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig.setViewLookEulerAnglesY(0);
  rig.setScreenY(0.3f);
  a->moveStop();
  raise(*a, kListRaise);
}

// The list's current number decides which animal comes down. It has to run before list->init(n)
// moves on to another animal, and the closing path relies on the number outliving list->close().
void GameScene::animalListAnimalReturn() {
  const AnimalList* list = uiLayerController ? uiLayerController->animalList.get() : nullptr;
  const int32_t n = list ? list->animalNo : 0;
  Animal* a = n > 0 && static_cast<std::size_t>(n) < animals.size()
                  ? animals[static_cast<std::size_t>(n)].get()
                  : nullptr;
  if (!a) return;
  a->moveStart();
  raise(*a, -kListRaise);
}

void GameScene::animalListOpenFromFooter() {
  confirm();
  if (AnimalList* list = uiLayerController->animalList.get()) list->open(0);
  animalListAnimalShow(1, 5, engine::BlendStyle::Cut);
  if (Header* h = header.get()) {
    h->headerUnderFocusClose();
    h->headerUnderMapClose();
    h->headerUnderShitenClose();
    h->bankYokinzandakaClose();
  }
}

void GameScene::animalListButtonUpdate() {
  AnimalList* list = BoardViews::shown(uiLayerController->animalList);
  if (!list) return;
  // Bit 1 closes the list and returns. Bit 2 opens the rank-up popup over it and does not return,
  // so the cells below are still looked at in the same update.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(uiLayerController->animalList), {1, 2});
  if (bit == 1) {
    confirm();
    list->close();
    cameraViewChildToTrain1();
    CameraViewer& rig = *cameraViewer;
    rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                        engine::BlendStyle::Cut);
    rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
    rig.setViewFollowEulerAnglesY(0);
    cameraViewMode = 0;
    if (Header* h = header.get()) h->headerUpdate();
    animalListAnimalReturn();
    headerUnderOpen();
    return;
  }
  if (bit == 2) {
    confirm();
    if (AnimalRankUpPop* p = animalRankUpPop.get()) p->open(list->animalNo);
  }
  for (std::size_t i = 1; i < list->animalListNodes.size(); ++i) {
    AnimalListNode* node = list->animalListNodes[i].get();
    AnimalChild* child = node ? BoardViews::shown(node->animalChild) : nullptr;
    if (!child) continue;
    // Cell flags are emptied by hand, even when bit 1 is not set, so one tap is not handled again
    // on the next update.
    const int32_t bits = child->onButtonFlg;
    child->onButtonFlg = 0;
    if (!(bits & 1)) continue;
    confirm();
    animalListAnimalReturn();
    // Four animals to a row: index 3 with button 2 gives 4 * 2 + 2 = 10.
    const int32_t n = 4 * (child->index - 1) + child->onButtonNo;
    list->init(n);
    animalListAnimalShow(n, getAnimalListCameraFieldOfView(n), engine::BlendStyle::EaseInOut);
  }
}

void GameScene::animalRankUpPopUpdate() {
  AnimalRankUpPop* pop = BoardViews::shown(animalRankUpPop);
  if (!pop) return;
  // With the list open underneath, closing this popup leaves headerUnderOpen() to the list's own
  // closing path.
  const bool listShown = BoardViews::shown(uiLayerController->animalList) != nullptr;
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(animalRankUpPop), {1, 2, 4});
  if (bit == 1 || bit == 4) {
    confirm();
    pop->close();
    if (!listShown) headerUnderOpen();
    return;
  }
  if (bit != 2) return;
  StatusManager& st = *statusManager;
  const int32_t n = pop->animalNo;
  const auto item = static_cast<std::size_t>(StatusManager::ANIMAL_ITEM_INDEX_ADD + n);
  // A maxed or unknown animal cannot be raised; the list offers no button for it either.
  if (st.heart < StatusManager::ANIMAL_LVUP_PRICE || item >= st.items.size() ||
      st.items[item] >= StatusManager::ANIMAL_LV_MAX)
    return;
  confirm();
  addHeart(-StatusManager::ANIMAL_LVUP_PRICE);
  // The raised level is what the event and the log report: animal 7 reaching level 3 sends
  // "AnimalNo07: RANK3".
  const int32_t level = ++st.items[item];
  MyUtil::SendCustomEvent(std::string(n < 10 ? "AnimalNo0" : "AnimalNo") + std::to_string(n) + ": RANK" +
                          std::to_string(level));
  const Pro* pro = Pro::Instance();
  const AnimalData* data = static_cast<std::size_t>(n) < pro->animalDatas.size()
                               ? pro->animalDatas[static_cast<std::size_t>(n)].get()
                               : nullptr;
  st.addLog(data ? data->name() : std::string(), std::to_string(level));
  st.setTotalSpec();
  pop->close();
  if (!listShown) headerUnderOpen();
  animalRankUpEventStart();
  st.setTotalSpec();
}

void GameScene::animalGetPopUpdate() {
  if (!(BoardViews::takeBits(animalGetPop) & 1)) return;
  confirm();
  animalGetPop->close();
  animalGetEventStart();
}
