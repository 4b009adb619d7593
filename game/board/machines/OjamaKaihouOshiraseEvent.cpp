/*
 * Shows the player a notice about a door. The start method takes the rail index left in
 * ojamaKaihouOshiraseRailIndex and turns the camera to that rail's marker; the per-frame update
 * then opens the popup and waits for it to close. ojamaKaihouOshiraseEvent goes from 0 to 1 to 2
 * and back to 0, with the bars disabled in between.
 */
#include "board/scene/GameScene.h"

#include "board/camera/CameraViewer.h"
#include "board/events/OjamaKaihouOshirasePop.h"
#include "board/scene/BoardViews.h"
#include "board/world/Rail.h"
#include "board/world/UnlockMas.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

void GameScene::ojamaKaihouOshiraseEventStart() {
  Rail* rail = railAt(ojamaKaihouOshiraseRailIndex);
  // Cleared before the check, so a request is used up once even when it names no rail.
  ojamaKaihouOshiraseRailIndex = 0;
  if (!rail) return;
  eventBarsEnable(false);
  const Pro* pro = Pro::Instance();
  ojamaKaihouOshiraseItemNo =
      pro->mapDatas[static_cast<std::size_t>(rail->placeY)][static_cast<std::size_t>(rail->placeX)].itemNo();
  if (CameraViewer* rig = cameraViewer.get()) {
    engine::GameObject* marker = rail->unlock_mas2 ? &rail->unlock_mas2->gameObject() : nullptr;
    rig->startFollowOther1(marker, 6, engine::BlendStyle::EaseInOut);
    rig->setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
    rig->setOther1EulerAnglesY(0);
  }
  ojamaKaihouOshiraseEvent = 1;
  ojamaKaihouOshiraseEventKeikaTime = 0;
}

void GameScene::ojamaKaihouOshirasePopUpdate() {
  if (!(BoardViews::takeBits(ojamaKaihouOshirasePop) & 1)) return;
  confirm();
  ojamaKaihouOshirasePop->close();
}

// One frame of the door notice (`ojamaKaihouOshiraseEvent`): the camera on the door, the notice
// with its stamp 3 s later, the camera back once it is closed.
void GameScene::ojamaKaihouOshiraseEventUpdate() {
  if (ojamaKaihouOshiraseEvent <= 0) return;
  ojamaKaihouOshiraseEventKeikaTime += world().time().deltaTime;
  if (ojamaKaihouOshiraseEvent == 1) {
    if (ojamaKaihouOshiraseEventKeikaTime < 3) return;
    if (OjamaKaihouOshirasePop* p = ojamaKaihouOshirasePop.get()) p->open(ojamaKaihouOshiraseItemNo, true);
    ojamaKaihouOshiraseEvent = 2;
    ojamaKaihouOshiraseEventKeikaTime = 0;
    return;
  }
  // State 2 waits on the popup's visibility, not on time. If there is no popup to show, the event
  // ends on the next frame.
  if (BoardViews::shown(ojamaKaihouOshirasePop)) return;
  // Also enables the bars that the start method disabled.
  cameraBackToTrain();
  ojamaKaihouOshiraseEvent = 0;
  ojamaKaihouOshiraseEventKeikaTime = 0;
}
