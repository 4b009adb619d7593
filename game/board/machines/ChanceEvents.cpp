#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/CoinHeartNejiMasKakuninPop.h"
#include "board/events/CoinHeartNejiMasKanryouPop.h"
#include "board/events/CoinHeartNejiMasPop.h"
#include "board/events/EventPop.h"
#include "board/events/PenguinMoneyEventPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/events/TakaraBigSmallEventPop.h"
#include "board/hud/Footer.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

void GameScene::chanceStageLook(engine::GameObject* cameraPoint) {
  CameraViewer* rig = cameraViewer.get();
  if (!rig || !cameraPoint) return;
  rig->startFollowView(cameraPoint, true, 3, engine::BlendStyle::EaseInOut);
  rig->setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig->setViewLookEulerAnglesY(0);
}

void GameScene::chanceEventRestore() {
  cameraViewBackToTrain1();
  eventBarsEnable(true);
}

// The intros' OK starts their events; the box choice (big before small) and the offers (money,
// hearts, screws) move their machines on; the present's OK brings the board back.
void GameScene::chancePopsButtonUpdate() {
  const auto ok = [](auto& pop) {
    if (!(BoardViews::takeBits(pop) & 1)) return false;
    confirm();
    pop->close();
    return true;
  };
  if (ok(penguinMoneyEventPop)) penguinMoneyEventStart();
  if (ok(takaraBigSmallEventPop)) takaraBigSmallEventStart();
  if (ok(coinHeartNejiMasPop)) coinHeartNejiMasEventStart();
  const int32_t box = BoardViews::firstBit(BoardViews::takeBits(takaraBigSmallEventKakuninPop), {1, 2});
  if (box != 0 && takaraBigSmallEvent == 2) {
    confirm();
    takaraBigSmallEventKakuninPop->close();
    takaraBigSmallEvent = box == 1 ? 11 : 21;
    takaraBigSmallEventKeikaTime = 0;
  }
  const int32_t offer = BoardViews::firstBit(BoardViews::takeBits(coinHeartNejiMasKakuninPop), {1, 2, 4});
  if (offer != 0 && coinHeartNejiMasEvent == 2) {
    confirm();
    coinHeartNejiMasEventItemNo = StatusManager::TSUUKA_ITEM_INDEX_ADD + (offer == 1 ? 1 : offer == 2 ? 2 : 3);
    coinHeartNejiMasKakuninPop->close();
    coinHeartNejiMasEvent = 3;
  }
  if ((BoardViews::takeBits(coinHeartNejiMasKanryouPop) & 1) && coinHeartNejiMasEvent == 5) {
    confirm();
    SoundManager::Instance()->playBGM("BGM_珊瑚礁");
    coinHeartNejiMasKanryouPop->close();
    coinHeartNejiMasEvent = 6;
    coinHeartNejiMasEventKeikaTime = 0;
  }
}

// One message popup serves three machines. Its bit 1 acts only on the merchant's offer; its bit 2
// goes to the first machine waiting on it: the merchant (23, 17, 2), then the boxes (32). The bank
// (32, 22) reads its own, earlier in the frame. With no machine waiting the popup is only closed.
void GameScene::eventPopButtonUpdate() {
  const int32_t bits = BoardViews::takeBits(eventPop);
  if (bits == 0) return;
  confirm();
  EventPop& pop = *eventPop;
  const auto next = [](int32_t& event, float& time, int32_t state) {
    event = state;
    time = 0;
  };
  if (bits & 1) {
    if (penguinMoneyEvent == 2) {
      addMoney(-penguinMoneyEventPrice);
      next(penguinMoneyEvent, penguinMoneyEventKeikaTime, 11);
    }
  } else if (penguinMoneyEvent == 23) {
    next(penguinMoneyEvent, penguinMoneyEventKeikaTime, 24);
  } else if (penguinMoneyEvent == 17) {
    next(penguinMoneyEvent, penguinMoneyEventKeikaTime, 18);
  } else if (penguinMoneyEvent == 2) {
    next(penguinMoneyEvent, penguinMoneyEventKeikaTime, 21);
  } else if (takaraBigSmallEvent == 32) {
    next(takaraBigSmallEvent, takaraBigSmallEventKeikaTime, 33);
  }
  pop.close();
}
