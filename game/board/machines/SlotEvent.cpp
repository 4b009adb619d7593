#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/SlotEnsyutsu.h"
#include "board/events/SlotKakuninPop.h"
#include "board/events/SlotTicketGetPop.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "board/world/Cannon.h"
#include "data/StatusManager.h"

void GameScene::slotEventStart() {
  irisGameStart(slotEvent, slotEventKeikaTime);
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
  SlotEnsyutsu* slot = slotEnsyutsu.get();
  const auto openSlot = [this, slot] {
    if (slot) slot->open();
    if (SlotKakuninPop* p = slotKakuninPop.get()) p->close();
  };
  if (irisGameOpening(slotEvent, slotEventKeikaTime, openSlot)) return;
  switch (slotEvent) {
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
      irisGameEnd(slotEvent, slotEventKeikaTime);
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
