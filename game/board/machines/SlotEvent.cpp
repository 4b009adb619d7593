#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/EventStartEnsyutsu.h"
#include "board/events/SlotEnsyutsu.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/SlotTicketGetPop.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "board/world/Cannon.h"
#include "data/StatusManager.h"

void GameScene::slotEventStart() {
  eventBarsEnable(false);
  if (EventStartEnsyutsu* iris = eventStartEnsyutsu.get()) iris->open();
  slotEvent = 1;
  slotEventKeikaTime = 0;
}

void GameScene::slotEnd() {
  slotEvent = 5;
  slotEventKeikaTime = 0;
}

// One frame of the slot (`slotEvent`): the iris closes, the game opens beneath it, the iris opens,
// the reels spin, the player stops them (state 4 until `slotEnd`), then the tickets' popup.
void GameScene::slotEventUpdate() {
  if (slotEvent <= 0) return;
  slotEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    slotEvent = state;
    slotEventKeikaTime = 0;
  };
  EventStartEnsyutsu* iris = eventStartEnsyutsu.get();
  SlotEnsyutsu* slot = slotEnsyutsu.get();
  switch (slotEvent) {
    case 1:
      if (slotEventKeikaTime >= (iris ? iris->unmaskInTime : 0)) {
        if (slot) slot->open();
        if (SlotKakuninPop* p = slotKakuninPop.get()) p->close();
        next(2);
      }
      break;
    case 2:
      if (slotEventKeikaTime >= 0.5f) {
        SoundManager::Instance()->playBGM("BGM_ルーレットイベント");
        if (iris) iris->close();
        next(3);
      }
      break;
    case 3:
      if (slotEventKeikaTime >= 1) {
        if (slot) slot->slotStart();
        next(4);
      }
      break;
    case 5:
      if (SlotTicketGetPop* p = slotTicketGetPop.get()) p->open(slot ? slot->getItemNos : std::vector<int32_t>{});
      if (CameraViewer* rig = cameraViewer.get(); rig && cannon)
        rig->startFollowCannon(&cannon->gameObject(), engine::BlendStyle::EaseInOut);
      cameraViewMode = 0;
      if (Header* h = header.get()) h->headerUpdate();
      eventBarsEnable(true);
      next(0);
      break;
    default:
      break;
  }
}

void GameScene::slotEnsyutsuButtonUpdate() {
  // Both stop bits are dropped every frame; a right stop in the frame of a left one is lost.
  const int32_t bits = BoardViews::takeBits(slotEnsyutsu);
  if (slotEvent == 4 && (bits & 1)) {
    confirm();
    slotEnsyutsu->slotStopL();
  } else if (slotEvent == 4 && (bits & 2)) {
    confirm();
    slotEnsyutsu->slotStopR();
  }
  if (BoardViews::takeBits(slotTicketGetPop) & 1) {
    confirm();
    SoundManager::Instance()->playBGM("BGM_珊瑚礁");
    if (SlotEnsyutsu* s = slotEnsyutsu.get()) s->close();
    slotTicketGetPop->close();
    statusManager->dataSave();
  }
}
