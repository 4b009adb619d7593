#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/CoinHeartNejiMasEventObject.h"

void GameScene::coinHeartNejiMasEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  // The header stays, its buttons off since the question-mark draw.
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  if (CoinHeartNejiMasEventObject* o = coinHeartNejiMasEventObject.get()) {
    o->coinHeartNejiMasEventStart();
    chanceStageLook(o->cameraPoint.get());
  }
  coinHeartNejiMasEvent = 1;
  coinHeartNejiMasEventKeikaTime = 0;
}

// One frame of the coin-heart-screw square (`coinHeartNejiMasEvent`): the offers (their choice is
// the popup's bits, state 2 keeps its timer still), the hand-over, the present granted as its
// popup opens, and the way back once its OK is pressed (state 5).
void GameScene::coinHeartNejiMasEventUpdate() {
  if (coinHeartNejiMasEvent <= 0 || coinHeartNejiMasEvent == 2) return;
  coinHeartNejiMasEventKeikaTime += world().time().deltaTime;
  const float t = coinHeartNejiMasEventKeikaTime;
  CoinHeartNejiMasEventObject* o = coinHeartNejiMasEventObject.get();
  const auto next = [this](int32_t state) {
    coinHeartNejiMasEvent = state;
    coinHeartNejiMasEventKeikaTime = 0;
  };
  switch (coinHeartNejiMasEvent) {
    case 1:
      if (t < 2) break;
      if (CoinHeartNejiMasKakuninPop* p = coinHeartNejiMasKakuninPop.get()) p->open();
      next(2);
      break;
    case 3:
      if (t < 1) break;
      if (o) o->coinHeartNejiMasEventForYou(coinHeartNejiMasEventItemNo);
      next(4);
      break;
    case 4:
      if (t < 5) break;
      if (CoinHeartNejiMasKanryouPop* p = coinHeartNejiMasKanryouPop.get()) p->open(coinHeartNejiMasEventItemNo);
      next(5);
      break;
    case 6:
      chanceEventRestore();
      if (Header* h = header.get()) h->open();
      headerUnderOpen();
      if (Footer* f = footer.get()) f->open();
      next(7);
      break;
    case 7:
      if (t < 1) break;
      if (o) {
        o->_remove();
        o->gameObject().setActive(false);
      }
      next(0);
      break;
    default:
      break;
  }
}
