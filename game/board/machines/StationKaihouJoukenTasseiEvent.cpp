/*
 * Runs the unlock-condition presentation as a state machine stepped once per frame. The start
 * reads the station number and the flag, so both must be set before it is called; it then sets
 * state 1. The update adds the frame time to the timer, moves through states 1 to 4 on fixed waits
 * and finishes in state 5. There the flag picks the ending: go straight on to the unlock event, or
 * clear the site and give the board back to the player.
 */
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/hud/Header.h"
#include "board/machines/StationSequences.h"
#include "board/progression/StationRules.h"
#include "board/scene/GameScene.h"
#include "board/world/Station.h"
#include "data/StatusManager.h"
#include "engine/core/World.h"

using namespace StationSteps;

void GameScene::stationKaihouJoukenTasseiEventStart() {
  const int32_t s = stationKaihouJoukenTasseiStationNo;
  if (stationDoujiKaihouFlg) {
    SoundManager::Instance()->playBGM("BGM_駅工事中1");
    trainCarsShow(*this, false);
  }
  boardControls(*this, false);
  // Station numbers count from 1. A number of 0 or past the end only skips hiding the sign; the
  // event still starts.
  if (s >= 1 && static_cast<std::size_t>(s) < stations.size())
    if (Station* station = stations[static_cast<std::size_t>(s)].get())
      if (engine::GameObject* sign = station->kensetsuYoteichiKanban.get()) sign->setActive(false);
  stationKaihouJoukenTasseiEvent = 1;
  stationKaihouJoukenTasseiEventKeikaTime = 0;
}

// One frame of the station unlock-condition presentation (`stationKaihouJoukenTasseiEvent`).
void GameScene::stationKaihouJoukenTasseiEventUpdate() {
  int32_t& state = stationKaihouJoukenTasseiEvent;
  float& t = stationKaihouJoukenTasseiEventKeikaTime;
  if (state <= 0) return;
  const int32_t s = stationKaihouJoukenTasseiStationNo;
  StationStage& stage = stationSequences.stageOf(*this);
  t += world().time().deltaTime;
  switch (state) {
    case 1:
      if (nextAfter(state, t, 1)) other1(*this, cameraPoint(*this, s, 0), 18, 20);
      break;
    case 2:
      if (nextAfter(state, t, 2)) stage.stationAshibaFall(s, StationRules::rank(s));
      break;
    case 3:
      if (nextAfter(state, t, 0.3f)) stage.juukiFall(s);
      break;
    case 4:
      if (nextAfter(state, t, 0.3f)) {
        stage.penguinChousaFall(s);
        t = stationDoujiKaihouFlg ? 1 : 0;
      }
      break;
    case 5: {
      // Without the flag this state holds the view for 2 s. With it the state ends on its first
      // frame, whatever the timer says.
      if (!stationDoujiKaihouFlg && t < 2) break;
      if (stationDoujiKaihouFlg) {
        followView(*this, cameraPoint(*this, s, 0), 18, 20);
      } else {
        stage.remove(s);
        stationUpdate();
        StatusManager::Instance()->setTotalSpec();
        cameraViewChildToTrain1();
        if (CameraViewer* rig = cameraViewer.get()) followView(*this, rig->cameraViewChild.get(), 18, 20);
        cameraViewMode = 0;
        if (Header* h = header.get()) h->headerUpdate();
      }
      boardControls(*this, true);
      // state and t refer to the scene's own members, so this machine is already idle when the
      // unlock event starts below.
      state = 0;
      t = 0;
      if (stationDoujiKaihouFlg) stationKaihouEventStart();
      break;
    }
    default:
      state = 0;
      break;
  }
}
