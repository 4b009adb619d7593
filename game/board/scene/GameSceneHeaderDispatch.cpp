#include "board/scene/GameScene.h"

#include "board/camera/CameraUI.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/scene/BoardViews.h"
#include "board/world/Train1.h"
#include "services/AdManager.h"

void GameScene::cameraViewChildToTrain1() {
  const Train1* t = train1.get();
  engine::GameObject* child = cameraViewer ? cameraViewer->cameraViewChild.get() : nullptr;
  if (!t || !child) return;
  const glm::vec3 p = t->transform().position();
  child->transform().setPosition({p.x, 0, p.z});
}

void GameScene::headerButtonUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(header), {1, 4, 8, 0x10, 0x40, 0x80, 0x100});
  if (bit == 0) return;
  Header& h = *header;
  CameraViewer& rig = *cameraViewer;
  switch (bit) {
    case 1:
      confirm();
      AdManager::Instance()->_start_jishaWall(adLayer.get());
      break;
    case 4:
      mokuhyouListOpenStandIn();
      break;
    case 8:
      menuPopOpenStandIn();
      break;
    case 0x10:
      confirm();
      if (MapUI* m = mapUI.get()) m->open();
      h.close();
      break;
    case 0x40:
      confirm();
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
      break;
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
    sharePopOpenStandIn();
    return;
  }
  if (bit != 2) return;
  confirm();
  cameraUI->close();
  CameraViewer& rig = *cameraViewer;
  if (rig.getLiveCameraNo() == 2) {
    cameraViewChildToTrain1();
    rig.startFollowViewInit();
  }
  if (Header* h = header.get()) h->open();
  headerUnderOpen();
  if (Footer* f = footer.get()) f->open();
}
