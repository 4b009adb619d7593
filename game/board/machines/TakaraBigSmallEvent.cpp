/*
 * Runs the treasure event with a big and a small box. The start settles win or loss and the prize,
 * tells the stage object the result and sets state 1. States 2, 12, 22 and 32 have no case in the
 * update, so it rests there until the state is written from outside it, as takaraBigSmallEnd does
 * with 31. State 31 shows the message and pays, then 33 and 34 bring the board back.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/events/EventPop.h"
#include "board/events/TakaraBigSmallEventKakuninPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/world/TakaraBigSmallEventObject.h"
#include "data/StatusManager.h"

void GameScene::takaraBigSmallEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  eventBarsEnable(false);
  // Drawn before the boxes appear: the box the player picks changes nothing.
  takaraBigSmallEventAtariFlg = MyUtil::xGetRandom(0, 1) > 0;
  // While takaraBigSmallFlg is 0 or less, the draw is overridden with a win. The next line sets it
  // to 1, so later events keep their own draw for as long as it stays above 0.
  if (statusManager->takaraBigSmallFlg <= 0) takaraBigSmallEventAtariFlg = true;
  statusManager->takaraBigSmallFlg = 1;
  // A price is drawn for a loss too, but state 31 shows and pays it only on a win.
  takaraBigSmallEventPrice = statusManager->spec * MyUtil::xGetRandom(2 * StatusManager::MAS_COIN_MONEY_SECOND_MIN,
                                                                      2 * StatusManager::MAS_COIN_MONEY_SECOND_MAX);
  if (TakaraBigSmallEventObject* o = takaraBigSmallEventObject.get()) {
    o->takaraBigSmallEventStart(takaraBigSmallEventAtariFlg);
    chanceStageLook(o->cameraPoint.get());
  }
  takaraBigSmallEvent = 1;
  takaraBigSmallEventKeikaTime = 0;
}

void GameScene::takaraBigSmallEnd() {
  // The timer is not reset here, which does no harm: state 31 does not read it, and its step to 32
  // sets it to 0.
  takaraBigSmallEvent = 31;
}

// One frame of the big-or-small treasure (`takaraBigSmallEvent`): the choice (the popup's bits),
// the chosen box's opening (until the stage reports its result), the message and the way back.
void GameScene::takaraBigSmallEventUpdate() {
  if (takaraBigSmallEvent <= 0) return;
  takaraBigSmallEventKeikaTime += world().time().deltaTime;
  TakaraBigSmallEventObject* o = takaraBigSmallEventObject.get();
  const auto next = [this](int32_t state) {
    takaraBigSmallEvent = state;
    takaraBigSmallEventKeikaTime = 0;
  };
  switch (takaraBigSmallEvent) {
    case 1:
      if (takaraBigSmallEventKeikaTime < 2) break;
      if (TakaraBigSmallEventKakuninPop* p = takaraBigSmallEventKakuninPop.get()) p->open();
      next(2);
      break;
    case 11:
    case 21:
      if (o) {
        if (takaraBigSmallEvent == 11)
          o->takaraSelectBig();
        else
          o->takaraSelectSmall();
      }
      // 11 becomes 12 and 21 becomes 22, so the stage object is told the choice once and not on
      // every frame.
      next(takaraBigSmallEvent + 1);
      break;
    case 31:
      if (EventPop* p = eventPop.get()) {
        if (takaraBigSmallEventAtariFlg)
          p->open(EventPop::EventNo::TakaraBigSmallEvent1, takaraBigSmallEventPrice);
        else
          p->open(EventPop::EventNo::TakaraBigSmallEvent2, 0);
      }
      // Paid in the same frame that the message opens, and the move to 32 keeps it from being paid
      // again on the next one.
      if (takaraBigSmallEventAtariFlg) statusManager->addMoney(takaraBigSmallEventPrice);
      next(32);
      break;
    case 33:
      SoundManager::Instance()->playBGM("BGM_珊瑚礁");
      chanceEventRestore();
      if (Header* h = header.get()) h->open();
      if (Footer* f = footer.get()) f->open();
      next(34);
      break;
    case 34:
      if (takaraBigSmallEventKeikaTime < 1) break;
      if (o) o->gameObject().setActive(false);
      next(0);
      break;
    default:
      break;
  }
}
