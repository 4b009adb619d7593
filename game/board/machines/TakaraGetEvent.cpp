/*
 * Gives the player one randomly drawn ticket and plays the chest scene around it. A confirmed
 * popup leads to takaraGetEventStart, which draws the ticket, adds it to the items and sets state
 * 1. The update then passes through three timed states of 7, 1 and 1 seconds that only present the
 * ticket already granted, and rewardEventEnd puts the board back.
 */
#include "board/scene/GameScene.h"

#include <algorithm>

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/TakaraGetKanryouEnsyutsu.h"
#include "board/events/TakaraGetPop.h"
#include "board/events/WhiteOutEnsyutsu.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "board/world/TakaraGet.h"
#include "board/world/Train1.h"
#include "board/world/Train2.h"
#include "data/StatusManager.h"

int32_t GameScene::takaraGetTicket(int32_t roll) {
  // 14 % each for tickets 1 to 6, 16 % for ticket 7 (gunpowder).
  const int32_t n = roll <= 84 ? std::max(1, (roll + 13) / 14) : 7;
  return StatusManager::DICE_TICKET_ITEM_INDEX_ADD + n;
}

void GameScene::takaraGetEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  if (TakaraGet* t = takaraGet.get()) {
    // The chest opens where the train stands, the cars set aside until it is done.
    if (Train1* car = train1.get()) t->transform().setPosition(car->transform().position());
    // The cars are hidden only when there is a chest to take their place; rewardEventEnd shows
    // them again in either case.
    trainCarsActive(false);
    t->takaraGetStart();
    if (CameraViewer* rig = cameraViewer.get()) {
      rig->startFollowView(t->itemParticle.get(), false, CameraViewer::VCAM_CAMERA_FIELD_OF_VIEW_MIN,
                           engine::BlendStyle::EaseInOut);
      rig->setViewFollowEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
      rig->setViewFollowEulerAnglesY(0);
    }
  }
  takaraGetItemNo = takaraGetTicket(MyUtil::xGetRandom(1, 100));
  // Granted before anything is shown: leaving the board now keeps it.
  statusManager->addItems(takaraGetItemNo, 1);
  takaraGetEvent = 1;
  takaraGetEventKeikaTime = 0;
}

void GameScene::trainCarsActive(bool on) {
  if (Train1* t = train1.get()) t->gameObject().setActive(on);
  if (Train2* t = train2.get()) t->gameObject().setActive(on);
}

// Takes a reward scene down and brings the board back within a single call. A null stage skips
// only the step that hides it, so the header, footer, event bars and cars return regardless.
void GameScene::rewardEventEnd(engine::GameObject* stage) {
  if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->close();
  if (stage) stage->setActive(false);
  statusManager->setTotalSpec();
  cameraViewBackToTrain1();
  if (Header* h = header.get()) h->open();
  headerUnderOpen();
  if (Footer* f = footer.get()) f->open();
  eventBarsEnable(true);
  trainCarsActive(true);
}

// One frame of the treasure get (`takaraGetEvent`): the chest opens, the screen whites out, the
// ticket's presentation opens beneath the white, and the board comes back.
void GameScene::takaraGetEventUpdate() {
  if (takaraGetEvent <= 0) return;
  takaraGetEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    takaraGetEvent = state;
    takaraGetEventKeikaTime = 0;
  };
  switch (takaraGetEvent) {
    case 1:
      // next zeroes the timer, so each limit counts from the start of its own state. A missing
      // white-out or presentation skips only its display, and the states still move on.
      if (takaraGetEventKeikaTime >= 7) {
        if (WhiteOutEnsyutsu* w = whiteOutEnsyutsu.get()) w->open(engine::Color(1, 1, 1, 1));
        next(2);
      }
      break;
    case 2:
      if (takaraGetEventKeikaTime >= 1) {
        if (TakaraGetKanryouEnsyutsu* k = takaraGetKanryouEnsyutsu.get()) k->open(takaraGetItemNo);
        next(3);
      }
      break;
    case 3:
      if (takaraGetEventKeikaTime >= 1) {
        TakaraGet* t = takaraGet.get();
        rewardEventEnd(t ? &t->gameObject() : nullptr);
        next(0);
      }
      break;
    default:
      break;
  }
}

void GameScene::takaraGetPopUpdate() {
  // Only bit 0 starts the event; other bits taken by the same call are dropped.
  if (!(BoardViews::takeBits(takaraGetPop) & 1)) return;
  confirm();
  takaraGetPop->close();
  takaraGetEventStart();
}
