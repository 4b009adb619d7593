/*
 * Runs a station extension as a sequence of fourteen states, stepped once per frame. The start
 * copies the station number from the popup, and every update works out the rank from that number
 * again. States 1 to 7 set up the site and crew and move the camera, 8 to 10 are left to
 * constructionWork, 11 swaps in the finished station, and 12 to 14 present it and restore the
 * board.
 */
#include "app/SoundManager.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/machines/StationSequences.h"
#include "board/progression/StationRules.h"
#include "board/progression/StationZouchikuPop.h"
#include "board/scene/GameScene.h"
#include "engine/core/World.h"

using namespace StationSteps;

void GameScene::stationZouchikuEventStart() {
  constructionStart(*this);
  const StationZouchikuPop* pop = stationZouchikuPop.get();
  // Without the popup the number is 0, which cameraPoint and the board's stage both treat as no
  // station.
  stationSequences.stationZouchikuStationNo = pop ? pop->stationNo : 0;
  stationSequences.stationZouchikuEventTontenkantenCount = 0;
  stationZouchikuEvent = 1;
  stationZouchikuEventKeikaTime = 0;
}

// One frame of the station extension construction (`stationZouchikuEvent`).
void GameScene::stationZouchikuEventUpdate() {
  int32_t& state = stationZouchikuEvent;
  float& t = stationZouchikuEventKeikaTime;
  if (state <= 0) return;
  StationSequences& q = stationSequences;
  const int32_t k = q.stationZouchikuStationNo;
  const int32_t r = StationRules::rank(k);
  StationStage& stage = q.stageOf(*this);
  const float dt = world().time().deltaTime;
  t += dt;
  switch (state) {
    case 1:
      // The wait of 0 passes on the first update. The camera point follows the rank, so rank 3 is
      // framed from point 2.
      if (nextAfter(state, t, 0)) other1(*this, cameraPoint(*this, k, r - 1), 18, 10);
      break;
    case 2:
      if (nextAfter(state, t, 2)) stage.stationAshibaFall(k, r);
      break;
    case 3:
      if (nextAfter(state, t, 0.3f)) stage.juukiFall(k);
      break;
    case 4:
      if (nextAfter(state, t, 0.3f)) {
        stage.penguinChousaFall(k);
        followView(*this, cameraPoint(*this, k, r - 1), 18, 10);
      }
      break;
    case 5:
      if (nextAfter(state, t, 1)) stage.setPenguinDaiku(k);
      break;
    case 6:
      if (nextAfter(state, t, 1)) {
        SoundManager::Instance()->playSE("コミカルに走る");
        other1(*this, stage.penguinDaikuC(k), 6, 10);
      }
      break;
    case 7:
      if (nextAfter(state, t, 4)) {
        followView(*this, cameraPoint(*this, k, r - 1), 18, 10);
        // Cleared as state 8 begins, so the carpenters' limit does not include the time spent in
        // states 6 and 7.
        q.daikuMoveWaitTime = 0;
      }
      break;
    case 8:
    case 9:
    case 10:
      constructionWork(*this, state, t, 8, k, r, q.stationZouchikuEventTontenkantenCount, dt);
      break;
    case 11:
      if (nextAfter(state, t, 1)) {
        // The swap has to come before constructionUnveil closes the white-out, or the change would
        // happen in plain view.
        constructionReveal(*this, k, cameraPoint(*this, k, r - 1));
        constructionUnveil(*this);
      }
      break;
    case 12: {
      const WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get();
      // This state waits for the white-out to be gone and not for a set time; a missing one counts
      // as gone. That is why the state and timer are set by hand.
      if (!w || !w->isShown()) {
        SoundManager::Instance()->playSE("セレモニー_完成キラキラ");
        lookAt(*this, cameraPoint(*this, k, r - 1), getStationKaihouZouchikuEventKanryouCameraFieldOfView(k, r), 10,
               0);
        state = 13;
        t = 0;
      }
      break;
    }
    case 13:
      if (nextAfter(state, t, 3)) stage.stationZouchikuKanryouOpen(k);
      break;
    case 14:
      // Only time is checked here: the board is restored 1 s after the completion presentation was
      // asked to open.
      if (t >= 1) {
        stationEventRestore(k);
        state = 0;
        t = 0;
      }
      break;
    default:
      state = 0;
      break;
  }
}
