/*
 * Turns the button bits of the top bar and the photo overlay into actions: popups open, the camera
 * rig is re-aimed, the bars close or reopen. Each handler acts on one bit a call, picked by
 * priority. The two are linked by uiLayerController->animalListCameraAnimalNo: entering photo mode
 * from the animal list stores the animal's number there, and the overlay's return uses it to
 * reopen that page and then resets it to 0. Moves back to the train first place the followed
 * object with cameraViewChildToTrain1() and only then start the follow.
 */
#include "board/scene/GameScene.h"

#include "app/MainEngine.h"
#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/hud/LogPop.h"
#include "board/hud/MenuPop.h"
#include "board/hud/UILayerController.h"
#include "board/progression/AnimalList.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/world/Animal.h"
#include "board/world/Train1.h"
#include "engine/vcam/CameraBrain.h"
#include "services/AdManager.h"
#include "services/SharePop.h"

// Puts the rig's follow target at the train's x and z with height 0, so the target stays at board
// level whatever the train's height. With the train, the rig or the target missing it does
// nothing. It starts no follow; that is left to the caller.
void GameScene::cameraViewChildToTrain1() {
  const Train1* t = train1.get();
  engine::GameObject* child = cameraViewer ? cameraViewer->cameraViewChild.get() : nullptr;
  if (!t || !child) return;
  const glm::vec3 p = t->transform().position();
  child->transform().setPosition({p.x, 0, p.z});
}

// The mode goes back to 0 before headerUpdate(), so a refresh that reads it sees the new value.
void GameScene::cameraViewBackToTrain1() {
  cameraViewChildToTrain1();
  if (CameraViewer* rig = cameraViewer.get()) rig->startFollowViewInit();
  cameraViewMode = 0;
  if (Header* h = header.get()) h->headerUpdate();
}

void GameScene::headerButtonUpdate() {
  // The list sets the priority when several bits are set: flags 0x44 hold 4 and 0x40, and 4 wins.
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(header), {1, 4, 8, 0x10, 0x40, 0x80, 0x100});
  if (bit == 0) return;
  Header& h = *header;
  CameraViewer& rig = *cameraViewer;
  switch (bit) {
    case 1:
      confirm();
      // Test builds show the play log in place of the promotion wall.
      if (MainEngine::testBuild()) {
        if (LogPop* log = logPop.get()) log->open();
      } else {
        AdManager::Instance()->_start_jishaWall(adLayer.get());
      }
      break;
    case 4:
      confirm();
      mokuhyouListOpenFromHeader();
      break;
    case 8:
      confirm();
      if (MenuPop* m = menuPop.get()) m->open();
      break;
    case 0x10:
      confirm();
      if (MapUI* m = mapUI.get()) m->open();
      h.close();
      break;
    case 0x40:
      confirm();
      // Toggles between two pitches: mode 0 goes to the maximum angle and mode 1, mode 1 goes back
      // to the initial angle and mode 0. The angle is chosen from the old mode, so it must be set
      // before the mode flips.
      rig.setViewFollowEulerAnglesX(cameraViewMode < 1 ? CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MAX
                                                       : CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
      cameraViewMode = cameraViewMode < 1 ? 1 : 0;
      h.headerUpdate();
      break;
    case 0x80:
      confirm();
      if (CameraUI* c = cameraUI.get()) c->open();
      h.close();
      if (Footer* f = footer.get()) f->close();
      if (AnimalList* list = BoardViews::shown(uiLayerController->animalList)) {
        // The photo mode looks at the list's animal, brought down to the board.
        const int32_t n = list->animalNo;
        // The cast turns a negative number into a huge one, so one comparison rejects both ends.
        // For -1 the pointer is null and only the follow is skipped; the angles, the mode and the
        // list's close still go ahead.
        Animal* a = static_cast<std::size_t>(n) < animals.size() ? animals[static_cast<std::size_t>(n)].get()
                                                                 : nullptr;
        if (a)
          rig.startFollowView(&a->gameObject(), true, getCameraUIAnimalCameraFieldOfView(n),
                              engine::BlendStyle::EaseInOut);
        rig.setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
        rig.setViewLookEulerAnglesY(0);
        cameraViewMode = 0;
        h.headerUpdate();
        animalListAnimalReturn();
        list->close();
        // Read by cameraUIButtonUpdate() on return; a value below 1 there means photo mode was not
        // entered from the list.
        uiLayerController->animalListCameraAnimalNo = n;
      }
      break;
    // 0x100 is the one listed bit without a case of its own. The view eases back to the train, and
    // cameraViewMode keeps its value.
    default:
      confirm();
      cameraViewChildToTrain1();
      rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                          engine::BlendStyle::EaseInOut);
      h.headerUpdate();
      break;
  }
}

// The photo overlay: shutter (1) and return (2).
void GameScene::cameraUIButtonUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(cameraUI), {1, 2});
  if (bit == 1) {
    confirm();
    if (SharePop* p = sharePop.get()) {
      p->photoControls = engine::Ref<engine::GameObject>(&cameraUI->gameObject());
      p->open_cameraUI();
    }
    // The shutter does not close the overlay, so its return button is still needed to leave photo
    // mode.
    return;
  }
  if (bit != 2) return;
  confirm();
  cameraUI->close();
  CameraViewer& rig = *cameraViewer;
  if (const int32_t n = uiLayerController->animalListCameraAnimalNo; n >= 1) {
    // Back to the animal's page of the list it was entered from.
    if (AnimalList* list = uiLayerController->animalList.get()) list->open(n);
    animalListAnimalShow(n, getAnimalListCameraFieldOfView(n), engine::BlendStyle::Cut);
    if (Header* h = header.get()) {
      h->open();
      // Two of the five parts that headerUnderOpen() opens; the other three are left alone while
      // the animal list is up.
      h->headerUnderCameraOpen();
      h->bankYokinzandakaOpen();
    }
    if (Footer* f = footer.get()) f->open();
    uiLayerController->animalListCameraAnimalNo = 0;
    return;
  }
  // With no list page to go back to, the follow restarts at the train only when camera 2 is live;
  // otherwise the view is left as it is.
  if (rig.getLiveCameraNo() == 2) {
    cameraViewChildToTrain1();
    rig.startFollowViewInit();
  }
  if (Header* h = header.get()) h->open();
  headerUnderOpen();
  if (Footer* f = footer.get()) f->open();
}

// The goal list opens in every case. A shown station list just closes, but the animal list had the
// camera on its animal, so closing it also means cutting back to the train with the initial angles
// and mode.
void GameScene::mokuhyouListOpenFromHeader() {
  if (MokuhyouList* list = uiLayerController->mokuhyouList.get()) list->open();
  if (StationList* s = BoardViews::shown(uiLayerController->stationList)) s->close();
  AnimalList* animalsShown = BoardViews::shown(uiLayerController->animalList);
  if (!animalsShown) return;
  // As the animal list's return, but the header's lower row stays closed under the goal list.
  animalsShown->close();
  cameraViewChildToTrain1();
  CameraViewer& rig = *cameraViewer;
  rig.startFollowView(rig.cameraViewChild.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_INIT,
                      engine::BlendStyle::Cut);
  rig.setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
  rig.setViewFollowEulerAnglesY(0);
  cameraViewMode = 0;
  if (Header* h = header.get()) h->headerUpdate();
  animalListAnimalReturn();
}
