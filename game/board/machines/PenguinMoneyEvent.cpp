/*
 * Plays a penguin's money offer as a numbered sequence advanced once a frame. The start method
 * sets the board's controls aside and enters state 1; the update then opens the offer and follows
 * either the accepted or the refused branch. States without a case of their own wait for a popup
 * answer or a finished walk to change penguinMoneyEvent. The result is drawn once, in state 14,
 * and state 16 reads it back from the stage's okFlg to pay out.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/EventPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/Penguin.h"
#include "board/world/PenguinMoneyEventObject.h"
#include "data/StatusManager.h"

void GameScene::penguinMoneyEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) {
    h->headerUnderFocusClose();
    h->headerUnderMapClose();
    h->headerUnderShitenClose();
    h->headerUnderCameraClose();
  }
  if (Footer* f = footer.get()) f->close();
  eventBarsEnable(false);
  if (PenguinMoneyEventObject* o = penguinMoneyEventObject.get()) {
    o->penguinMoneyEventStart();
    chanceStageLook(o->cameraPoint.get());
  }
  penguinMoneyEvent = 1;
  penguinMoneyEventKeikaTime = 0;
}

// The first trip always succeeds, because penguinMoneyFlg is still below 1 whatever the roll.
// Setting the flag afterwards makes later trips depend on the roll, where 0 fails.
bool GameScene::penguinMoneyEventOutcome(int32_t roll) {
  const bool ok = statusManager->penguinMoneyFlg < 1 || roll > 0;
  statusManager->penguinMoneyFlg = 1;
  return ok;
}

// One frame of the merchant penguin (`penguinMoneyEvent`): the offer, then the business trip and
// its pay-back (11 to 19) or the refusal (21 to 25). The offer's answers and the closing of the
// messages come from the message popup's bits; the merchant's arrivals from eventPenguinMoveEnd.
void GameScene::penguinMoneyEventUpdate() {
  if (penguinMoneyEvent <= 0) return;
  penguinMoneyEventKeikaTime += world().time().deltaTime;
  // A copy for this frame's tests; next resets the member, not t.
  const float t = penguinMoneyEventKeikaTime;
  PenguinMoneyEventObject* o = penguinMoneyEventObject.get();
  const auto next = [this](int32_t state) {
    penguinMoneyEvent = state;
    penguinMoneyEventKeikaTime = 0;
  };
  switch (penguinMoneyEvent) {
    case 1:
      if (t < 2) break;
      if (EventPop* p = eventPop.get()) p->open(EventPop::EventNo::PenguinMoneyEvent1, penguinMoneyEventPrice);
      next(2);
      break;
    case 11:
      if (t < 1) break;
      if (o) o->moneyOK();
      next(12);
      break;
    case 12:
      if (t < 1) break;
      if (o) o->penguinDash();
      next(13);
      break;
    case 14:
      if (t < 0.1f) break;
      if (o) o->penguinReturnDash(penguinMoneyEventOutcome(MyUtil::xGetRandom(0, 2)));
      next(15);
      break;
    case 16: {
      SoundManager::Instance()->playSE("ペンギンバンク_お金の音");
      // Without a stage the trip counts as failed, so half the price is still paid.
      const bool ok = o && o->okFlg;
      // For a price of 1000 the payment is 3000 on success and 500 on failure.
      const double amount = penguinMoneyEventPrice * (ok ? 3 : 0.5);
      if (EventPop* p = eventPop.get())
        p->open(ok ? EventPop::EventNo::PenguinMoneyEvent2 : EventPop::EventNo::PenguinMoneyEvent3, amount);
      statusManager->addMoney(amount);
      // Leaving at once keeps the payment to a single frame; state 17 then waits for the message
      // to be closed.
      next(17);
      break;
    }
    case 21:
      if (t < 1) break;
      if (o) o->moneyNG();
      next(22);
      break;
    case 22:
      if (t < 2) break;
      if (EventPop* p = eventPop.get()) p->open(EventPop::EventNo::PenguinMoneyEvent4, 0);
      next(23);
      break;
    case 18:
    case 24:
      SoundManager::Instance()->playBGM("BGM_珊瑚礁");
      chanceEventRestore();
      headerUnderOpen();
      if (Footer* f = footer.get()) f->open();
      // Both branches share this ending: 18 goes to 19 and 24 to 25, and either one hides the
      // stage a second later.
      next(penguinMoneyEvent + 1);
      break;
    case 19:
    case 25:
      if (t < 1) break;
      if (o) o->gameObject().setActive(false);
      next(0);
      break;
    default:
      break;
  }
}
