/*
 * Opens a door bought in its popup and plays the removal. ojamaPopUpdate() stores the rail in
 * ojamaKaihouRailIndex and starts the event at state 1, where the per-frame update does nothing.
 * From state 2 the update goes on by elapsed time, reaching the cleared popup after about 17 s (1
 * + 1 + 7 + 2 + 1 + 5), and state 8 waits on that popup. Missing views, rails or points are
 * skipped while the states still advance, so the sequence reaches its end without them.
 */
#include "board/scene/GameScene.h"

#include "app/SceneController.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/OjamaJouken.h"
#include "board/events/OjamaKaihouPop.h"
#include "board/events/OjamaPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/MapUI.h"
#include "board/scene/BoardViews.h"
#include "board/world/MasLock.h"
#include "board/world/Rail.h"
#include "data/MapData.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

// Looks for the door whose requirement equals the station count exactly; the first match wins.
// Besides returning the rail it marks the item in statusManager->items, so a call is not a plain
// read. 0 means no door.
int32_t GameScene::getOjamaKaihouRailIndex() {
  const int32_t c = statusManager->getStationKaihouNum();
  Pro* pro = Pro::Instance();
  for (int32_t k = 1; k <= 6; ++k) {
    const int32_t itemNo = StatusManager::OJAMA_ITEM_INDEX_ADD + k;
    if (OjamaJouken::of(itemNo).required != c) continue;
    statusManager->items[static_cast<std::size_t>(itemNo)] = 1;
    const MapData* cell = pro->getOjamaMapData(itemNo);
    return cell ? cell->railIndex() : 0;
  }
  return 0;
}

// The door picked is the one opened, whatever count of stations stands by now (a player who built
// past its requirement still opens this door): its rail, its item marked.
int32_t GameScene::ojamaKaihouRailIndexOf(int32_t itemNo) {
  const MapData* cell = Pro::Instance()->getOjamaMapData(itemNo);
  // Index 0 stands for no rail, as in railAt(), so the caller tests for a result below 1.
  if (!cell || cell->railIndex() < 1) return 0;
  statusManager->items[static_cast<std::size_t>(itemNo)] = 1;
  return cell->railIndex();
}

void GameScene::ojamaPopUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(ojamaPop), {1, 2, 4});
  if (bit == 1 || bit == 2) {
    confirm();
    ojamaPop->close();
  } else if (bit == 4) {
    const int32_t itemNo = ojamaPop->itemNo;
    const double price = Pro::Instance()->getOjamaKaihouPrice(itemNo);
    const int32_t railIndex = ojamaKaihouRailIndexOf(itemNo);
    if (price > statusManager->money || railIndex < 1) return;
    confirm();
    addMoney(-price);
    // Stored before the event starts, since states 2 and 3 find the door's rail through it.
    ojamaKaihouRailIndex = railIndex;
    ojamaKaihouEventStart();
    ojamaPop->close();
  }
  if (BoardViews::takeBits(ojamaKaihouPop) & 1) {
    confirm();
    SceneController::Instance()->toScene("GameScene");
  }
}

void GameScene::ojamaKaihouEventStart() {
  // Raised here and read again in state 6 as the index into ojamaKaihouPoints: going from 0 to 1
  // picks entry 1.
  ++statusManager->ojamaKaihouLevel;
  moveMasMarkStart();
  if (MapUI* m = BoardViews::shown(mapUI)) m->close();
  ojamaKaihouEvent = 1;
  ojamaKaihouEventKeikaTime = 0;
}

Rail* GameScene::railAt(int32_t railIndex) const {
  // An index in range can still give null if its entry is empty, so callers check the result.
  return railIndex >= 1 && static_cast<std::size_t>(railIndex) < rails.size() ? rails[static_cast<std::size_t>(railIndex)].get()
                                                                              : nullptr;
}

void GameScene::cameraBackToTrain() {
  cameraViewBackToTrain1();
  eventBarsEnable(true);
}

// One frame of the door's removal (`ojamaKaihouEvent`): after the drive (state 1, the throw's),
// the camera on the door, the door opens, a white-out marks the square taken, a sparkle over the
// new area, and the cleared popup whose OK reloads the board.
void GameScene::ojamaKaihouEventUpdate() {
  if (ojamaKaihouEvent <= 1) return;
  ojamaKaihouEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    ojamaKaihouEvent = state;
    ojamaKaihouEventKeikaTime = 0;
  };
  const float t = ojamaKaihouEventKeikaTime;
  CameraViewer* rig = cameraViewer.get();
  switch (ojamaKaihouEvent) {
    case 2:
      if (t < 1) break;
      // Only a marker that is a MasLock has a door to look at; with another kind this step leaves
      // the camera alone and the event goes on.
      if (Rail* r = railAt(ojamaKaihouRailIndex); r && rig)
        if (auto* lock = dynamic_cast<MasLock*>(r->unlock_mas2.get())) {
          rig->startFollowOther1(lock->door.get(), 6, engine::BlendStyle::EaseInOut);
          rig->setOther1EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
          rig->setOther1EulerAnglesY(0);
        }
      next(3);
      break;
    case 3:
      if (t < 1) break;
      if (Rail* r = railAt(ojamaKaihouRailIndex)) r->lockUnlockStart();
      next(4);
      break;
    case 4:
      if (t < 7) break;
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
      next(5);
      break;
    case 5: {
      if (t < 2) break;
      const Pro* pro = Pro::Instance();
      // The flag set below belongs to the square the train stands on, not to ojamaKaihouRailIndex.
      // A place outside the grid or the flag list is left alone.
      const int32_t x = statusManager->trainPlaceX, y = statusManager->trainPlaceY;
      if (y >= 0 && x >= 0 && static_cast<std::size_t>(y) < pro->mapDatas.size() &&
          static_cast<std::size_t>(x) < pro->mapDatas[static_cast<std::size_t>(y)].size()) {
        const int32_t index = pro->mapDatas[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].railIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < statusManager->railItemGetFlg.size())
          statusManager->railItemGetFlg[static_cast<std::size_t>(index)] = 1;
      }
      // Rails are refreshed after the flag is set and before the white-out closes, so the change
      // happens behind the white screen.
      railUpdate();
      if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
      next(6);
      break;
    }
    case 6: {
      if (t < 1) break;
      SoundManager::Instance()->playSE("セレモニー_完成キラキラ");
      const auto level = static_cast<std::size_t>(statusManager->ojamaKaihouLevel);
      engine::GameObject* point = level < ojamaKaihouPoints.size() ? ojamaKaihouPoints[level].get() : nullptr;
      if (point) {
        if (engine::ParticleSystem* p = ojamaKaihouParticle.get()) {
          p->transform().setPosition(point->transform().position());
          p->gameObject().setActive(true);
          p->play();
        }
        if (rig) {
          // The pivot moves first because the camera is then told to follow it.
          if (engine::GameObject* pivot = rig->cameraViewChild.get()) pivot->transform().setPosition(point->transform().position());
          rig->startFollowOther2(rig->cameraViewChild.get(), getOjamaKaihouFieldOfView(), engine::BlendStyle::EaseInOut);
          rig->setOther2EulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_INIT);
          rig->setOther2EulerAnglesY(0);
        }
      }
      next(7);
      break;
    }
    case 7:
      if (t < 5) break;
      SoundManager::Instance()->playSE("扉開通_ポップ");
      if (OjamaKaihouPop* p = ojamaKaihouPop.get()) p->open();
      if (engine::ParticleSystem* p = ojamaKaihouParticle.get()) p->gameObject().setActive(false);
      next(8);
      break;
    case 8:
      // OK in ojamaPopUpdate() loads the scene again; this branch restores camera and bars once
      // the popup no longer shows.
      if (BoardViews::shown(ojamaKaihouPop)) break;
      cameraBackToTrain();
      if (Header* h = header.get()) h->open();
      headerUnderOpen();
      if (Footer* f = footer.get()) f->open();
      next(0);
      break;
    default:
      break;
  }
}
