/*
 * Runs the thanksgiving square from its popup's OK to the return to the board. The popup starts
 * the event, which draws the prize number once and keeps it in kansyasaiMasEventItemNo for both
 * the stage and the later presentation. The per-frame update then moves kansyasaiMasEvent from 1
 * to 2 to 0 by elapsed time.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/KansyasaiKanryouEnsyutsu.h"
#include "board/events/KansyasaiMasEventObject.h"
#include "board/events/KansyasaiMasPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

void GameScene::kansyasaiMasEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  // The draw lands on 51 to 53, so a 2 gives item 52.
  kansyasaiMasEventItemNo = 50 + MyUtil::xGetRandom(1, 3);
  if (KansyasaiMasEventObject* o = kansyasaiMasEventObject.get()) {
    o->kansyasaiMasEventStart(kansyasaiMasEventItemNo);
    squareEventLookAt(o->cameraPoint.get(), 4, 0);
  }
  kansyasaiMasEvent = 1;
  kansyasaiMasEventKeikaTime = 0;
}

void GameScene::kansyasaiMasPopUpdate() {
  if (!(BoardViews::takeBits(kansyasaiMasPop) & 1)) return;
  confirm();
  kansyasaiMasPop->close();
  kansyasaiMasEventStart();
}

// One frame of the thanksgiving square (`kansyasaiMasEvent`): the ceremony runs on its stage for
// 13 s, then the prize's presentation (which grants it) and the board.
void GameScene::kansyasaiMasEventUpdate() {
  if (kansyasaiMasEvent <= 0) return;
  kansyasaiMasEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    kansyasaiMasEvent = state;
    // Time past the limit is dropped, not carried over: leaving state 1 at 13.4 s starts state 2
    // at 0.
    kansyasaiMasEventKeikaTime = 0;
  };
  switch (kansyasaiMasEvent) {
    case 1:
      if (kansyasaiMasEventKeikaTime < 13) break;
      if (KansyasaiKanryouEnsyutsu* k = kansyasaiKanryouEnsyutsu.get()) k->open(kansyasaiMasEventItemNo);
      next(2);
      break;
    case 2:
      if (kansyasaiMasEventKeikaTime < 1) break;
      // The stage stays up for 1 s after the presentation opens, then goes before the board
      // returns.
      if (KansyasaiMasEventObject* o = kansyasaiMasEventObject.get()) o->gameObject().setActive(false);
      statusManager->setTotalSpec();
      squareEventBoardReturn();
      next(0);
      break;
    default:
      break;
  }
}
