/*
 * Plays the construction scene that unlocks a station, from the builders' arrival to the opening
 * ceremony, and then gives the board back. stationKaihouEventStart fixes the station number and
 * enters state 1, and the update steps through the states, mostly by letting nextAfter compare the
 * timer with a wait. The stage object from StationSequences shows the scene's props, while shared
 * StationSteps helpers move the camera and do the building work. State 13 calls
 * stationEventRestore, after which the sequence ends or waits in 14 to start a follow-up event.
 */
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/machines/StationSequences.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationRules.h"
#include "board/scene/GameScene.h"
#include "board/world/Station.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace StationSteps;

void GameScene::stationKaihouEventStart() {
  constructionStart(*this);
  const StationKaihouEnjoPop* enjo = stationKaihouEnjoPop.get();
  // The number is copied now, so the later states do not depend on the popup. Without a popup it
  // falls back to 0.
  stationSequences.stationKaihouStationNo = enjo ? enjo->stationNo : 0;
  stationSequences.stationKaihouEventTontenkantenCount = 0;
  stationKaihouEvent = 1;
  // State 1 waits for the timer to reach 2, so this leaves one second to go when the flag is set
  // and no wait otherwise.
  stationKaihouEventKeikaTime = stationDoujiKaihouFlg ? 1 : 2;
  // The flag counts for one start only.
  stationDoujiKaihouFlg = false;
}

void GameScene::stationKaihouEventSyougaibutsuDeactive(int32_t stationNo) {
  // Only station 2 has something to clear, and it is the sign held by the station at index 4,
  // hence the need for at least five entries.
  if (stationNo != 2 || stations.size() <= 4) return;
  if (Station* s = stations[4].get())
    if (engine::GameObject* sign = s->kensetsuYoteichiKanban.get()) sign->setActive(false);
}

// The stage goes first, then the station and income figures are refreshed before the header is
// updated and the controls come back.
void GameScene::stationEventRestore(int32_t stationNo) {
  stationSequences.stageOf(*this).remove(stationNo);
  if (engine::ParticleSystem* p = starFieldParticle.get()) p->gameObject().setActive(false);
  stationUpdate();
  StatusManager::Instance()->setTotalSpec();
  if (CameraViewer* rig = cameraViewer.get()) followView(*this, rig->cameraViewChild.get(), 18, 20);
  cameraViewMode = 0;
  if (Header* h = header.get()) h->headerUpdate();
  boardControls(*this, true);
  if (Header* h = header.get()) h->open();
  headerUnderOpen();
  if (Footer* f = footer.get()) f->open();
  trainCarsShow(*this, true);
  animalsShow(*this, true);
}

// One frame of the station unlock construction (`stationKaihouEvent`).
void GameScene::stationKaihouEventUpdate() {
  // References, so the helpers and the direct assignments below change the event's own members.
  int32_t& state = stationKaihouEvent;
  float& t = stationKaihouEventKeikaTime;
  if (state <= 0) return;
  StationSequences& q = stationSequences;
  const int32_t k = q.stationKaihouStationNo;
  StationStage& stage = q.stageOf(*this);
  const float dt = world().time().deltaTime;
  t += dt;
  switch (state) {
    case 1:
      if (nextAfter(state, t, 2)) stage.setPenguinDaiku(k);
      break;
    case 2:
      if (nextAfter(state, t, 1.5f)) {
        SoundManager::Instance()->playSE("コミカルに走る");
        other1(*this, stage.penguinDaikuC(k), 6, 20);
      }
      break;
    case 3:
      if (nextAfter(state, t, 3)) {
        followView(*this, cameraPoint(*this, k, 0), 18, 20);
        // Cleared before the building work in states 4 to 6 begins.
        q.daikuMoveWaitTime = 0;
      }
      break;
    case 4:
    case 5:
    case 6:
      // One routine serves all three states. Its work depends on the station's rank and on the
      // counter that was zeroed at the start.
      constructionWork(*this, state, t, 4, k, StationRules::rank(k), q.stationKaihouEventTontenkantenCount, dt);
      break;
    case 7:
      if (nextAfter(state, t, 1)) {
        constructionReveal(*this, k, cameraPoint(*this, k, 0));
        stage.setSyunkoushiki(k);
        stationKaihouEventSyougaibutsuDeactive(k);
        // A negative k turns into a huge unsigned value in the cast, so this one comparison
        // rejects both ends of the range.
        Station* station = static_cast<std::size_t>(k) < stations.size() ? stations[static_cast<std::size_t>(k)].get()
                                                                          : nullptr;
        engine::GameObject* ball = station ? station->kusudama.get() : nullptr;
        engine::GameObject* set = station ? station->syunkoushiki.get() : nullptr;
        if (CameraViewer* rig = cameraViewer.get(); rig && ball)
          rig->startFollowView(ball, false, 4, engine::BlendStyle::EaseInOut);
        // The view is turned a quarter from the ceremony set: a set facing 30 gives 120, and
        // without a set the yaw is 90.
        lookAt(*this, ball, 4, 10, set ? set->transform().eulerAngles().y + 90 : 90);
        constructionUnveil(*this);
      }
      break;
    case 8: {
      const WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get();
      // Waits for the white-out to disappear so the ball breaks in plain view. With no white-out
      // it goes on at once.
      if (!w || !w->isShown()) {
        stage.kusudamaWaru(k);
        state = 9;
        t = 0;
      }
      break;
    }
    case 9:
      if (nextAfter(state, t, 3)) {
        Station* station = static_cast<std::size_t>(k) < stations.size() ? stations[static_cast<std::size_t>(k)].get()
                                                                          : nullptr;
        other1(*this, station ? station->kusudama.get() : nullptr, 5, 10);
      }
      break;
    case 10:
      if (nextAfter(state, t, 3)) {
        engine::GameObject* point = cameraPoint(*this, k, 0);
        CameraViewer* rig = cameraViewer.get();
        if (point && rig && rig->cameraViewChild) {
          const glm::vec3 p = point->transform().position();
          // Only x and z are taken from the camera point and the height is put to 0, so a point at
          // (5, 8, -3) places the pivot at (5, 0, -3).
          rig->cameraViewChild->transform().setPosition({p.x, 0, p.z});
        }
        lookAt(*this, point, getStationKaihouZouchikuEventKanryouCameraFieldOfView(k, 1), 10, 0);
      }
      break;
    case 11:
      if (nextAfter(state, t, 1)) SoundManager::Instance()->playSE("セレモニー_完成キラキラ");
      break;
    case 12: {
      // The unlock tutorial speaks here first and sets the bit at its end.
      const StatusManager* sm = StatusManager::Instance();
      // Both conditions must hold. The timer keeps running during the tutorial, so once two
      // seconds have passed the scene continues as soon as the bit is set.
      if (t >= 2 && (sm->tutorialFlg & StatusManager::TUTORIAL_STATION_KAIHOU_END)) {
        stage.stationKaihouKanryouOpen(k);
        state = 13;
        t = 0;
      }
      break;
    }
    case 13:
      if (t >= 1) {
        stationEventRestore(k);
        // The board is already restored here; 14 is entered only when a rail index of 1 or more
        // calls for the follow-up event.
        state = ojamaKaihouOshiraseRailIndex >= 1 ? 14 : 0;
        t = 0;
      }
      break;
    case 14:
      // The follow-up waits until the completion display is gone, so the two do not overlap.
      if (!stage.stationKaihouKanryouShown()) {
        ojamaKaihouOshiraseEventStart();
        state = 0;
        t = 0;
      }
      break;
    default:
      // An unknown state ends the event, so it can't stay active with nothing to advance it.
      state = 0;
      break;
  }
}
