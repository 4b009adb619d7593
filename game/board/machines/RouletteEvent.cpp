/*
 * Runs the roulette and holds the iris opening and ending that the slot shares. The shared helpers
 * take the state and timer by reference, so each game keeps its own counters. irisGameStart enters
 * state 1, irisGameOpening carries it to 3, and rouletteEnd sets 5, on which the update presents
 * the prize and resets everything.
 */
#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/EventStartEnsyutsu.h"
#include "board/events/RouletteEnsyutsu.h"
#include "board/events/RouletteKanryouEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"

// Switches header buttons, footer buttons and camera control together, so an event that turns them
// off must turn them on again when it ends.
void GameScene::eventBarsEnable(bool on) {
  if (Header* h = header.get()) h->buttonSetMouseEnable(on);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(on);
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = on;
}

void GameScene::irisGameStart(int32_t& state, float& keikaTime) {
  eventBarsEnable(false);
  if (EventStartEnsyutsu* iris = eventStartEnsyutsu.get()) iris->open();
  state = 1;
  keikaTime = 0;
}

// Returns true while the opening owns the frame, including the frame that reaches state 3, and
// callers then skip their own states.
bool GameScene::irisGameOpening(int32_t& state, float& keikaTime, const std::function<void()>& openGame) {
  EventStartEnsyutsu* iris = eventStartEnsyutsu.get();
  switch (state) {
    case 1:
      // The game opens only once the iris has had its unmaskInTime to close. Without an iris the
      // limit is 0 and it opens on the first update.
      if (keikaTime >= (iris ? iris->unmaskInTime : 0)) {
        openGame();
        state = 2;
        keikaTime = 0;
      }
      return true;
    case 2:
      if (keikaTime >= 0.5f) {
        SoundManager::Instance()->playBGM("BGM_ルーレットイベント");
        if (iris) iris->close();
        state = 3;
        keikaTime = 0;
      }
      return true;
    default:
      return false;
  }
}

void GameScene::irisGameEnd(int32_t& state, float& keikaTime) {
  cameraViewMode = 0;
  if (Header* h = header.get()) h->headerUpdate();
  eventBarsEnable(true);
  state = 0;
  keikaTime = 0;
}

void GameScene::rouletteEventStart() {
  irisGameStart(rouletteEvent, rouletteEventKeikaTime);
}

void GameScene::rouletteEnd() {
  rouletteEvent = 5;
  rouletteEventKeikaTime = 0;
}

// One frame of the roulette (`rouletteEvent`): the iris closes, the wheel opens beneath it, the iris
// opens, the player spins (state 3 until `rouletteEnd`), then the prize's presentation.
void GameScene::rouletteEventUpdate() {
  if (rouletteEvent <= 0) return;
  rouletteEventKeikaTime += world().time().deltaTime;
  const auto openWheel = [this] {
    if (RouletteEnsyutsu* r = rouletteEnsyutsu.get()) r->open();
  };
  if (irisGameOpening(rouletteEvent, rouletteEventKeikaTime, openWheel)) return;
  // State 3 rests here while the player spins, until rouletteEnd sets 5.
  if (rouletteEvent != 5) return;
  const RouletteEnsyutsu* r = rouletteEnsyutsu.get();
  if (RouletteKanryouEnsyutsu* k = rouletteKanryouEnsyutsu.get()) k->open(r ? r->getItemNo : 0);
  cameraViewChildToTrain1();
  if (CameraViewer* rig = cameraViewer.get()) rig->startFollowViewInit();
  // Resets the state to 0, so the presentation opens only once.
  irisGameEnd(rouletteEvent, rouletteEventKeikaTime);
}

// The wheel's drag: one step a frame, the first set bit of down, up, move, out; no sound.
void GameScene::rouletteEnsyutsuButtonUpdate() {
  RouletteEnsyutsu* r = BoardViews::shown(rouletteEnsyutsu);
  if (!r) return;
  // If down (2) and move (8) arrive together, the bits are 10 and only fgDown runs.
  switch (BoardViews::firstBit(BoardViews::takeBits(rouletteEnsyutsu), {2, 4, 8, 0x10})) {
    case 2:
      r->fgDown();
      break;
    case 4:
      r->fgUp();
      break;
    case 8:
      r->fgMove();
      break;
    case 0x10:
      r->fgOut();
      break;
    default:
      break;
  }
}
