/*
 * Runs the penguin bank, where savings are kept as seconds of income and a visit is a numbered
 * sequence. The PenguinBankMas functions do the arithmetic on StatusManager; the GameScene methods
 * wrap them with money, popups and camera. penguinBankMasEvent holds the state and
 * penguinBankMasEventKeikaTime the seconds spent in it, and both the button handler and the frame
 * update write them. State 1 leads to 2, which waits for a choice. A deposit then runs 11 to 13, a
 * declined offer 21 to 22 and a withdrawal 31 to 32, and all three meet at 51 and end through 52
 * at 0.
 */
#include "board/machines/PenguinBankMasEvent.h"

#include <algorithm>
#include <cmath>

#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/EventPop.h"
#include "board/events/PenguinBankMasEventObject.h"
#include "board/events/PenguinBankMasKakuninPop.h"
#include "board/events/PenguinBankMasKanryouPop.h"
#include "board/events/PenguinBankMasPop.h"
#include "board/events/PenguinBankMasRewardPop.h"
#include "board/events/PenguinBankMasRishiPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// The income is the divisor in deposit, so zero, negative, infinite and NaN values are all turned
// away here.
bool PenguinBankMas::depositable(const StatusManager& st) {
  return std::isfinite(st.spec) && st.spec > 0;
}

double PenguinBankMas::balance(const StatusManager& st) {
  // With spec 50 and 120 saved seconds this gives 6000. If spec later rises to 100, the same
  // seconds are worth 12000 without another deposit.
  const double b = st.spec * static_cast<double>(st.yokinTime);
  // The finite test has to come first because clamp would hand a NaN straight back. An infinite
  // product also becomes 0, not MONEY_MAX.
  return std::isfinite(b) ? std::clamp(b, 0.0, StatusManager::MONEY_MAX) : 0;
}

bool PenguinBankMas::deposit(StatusManager& st, double d) {
  // NaN compares false with everything, so d < 0 alone would let it through. A deposit of 0 is
  // accepted.
  if (!depositable(st) || !std::isfinite(d) || d < 0) {
    engine::Log::warning("ペンギンバンク: 収入がないため預けられません");
    return false;
  }
  const float seconds = static_cast<float>(d / st.spec);
  const float next = st.yokinTime + seconds;
  // Both sums are tested before the first write, so the principal and the seconds can't drift
  // apart on a refusal.
  if (!std::isfinite(seconds) || !std::isfinite(next)) {
    engine::Log::warning("ペンギンバンク: 預金時間が大きすぎます");
    return false;
  }
  st.addYokin(d);
  st.yokinTime = next;
  return true;
}

double PenguinBankMas::withdrawal(const StatusManager& st, double times) {
  // With times 2, spec 50 and 120 seconds this pays 12000; with times 1 it pays 6000.
  const double w = times * st.spec * static_cast<double>(st.yokinTime);
  return std::isfinite(w) ? std::max(w, 0.0) : 0;
}

void GameScene::penguinBankMasEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  if (Header* h = header.get()) {
    h->headerUnderFocusClose();
    h->headerUnderMapClose();
    h->headerUnderShitenClose();
    h->headerUnderCameraClose();
    h->bankYokinzandakaClose();
    // The header stays visible during the visit, so its buttons are switched off here. The
    // eventBarsEnable call in squareEventBoardReturn switches them on again, together with camera
    // control.
    h->buttonSetMouseEnable(false);
  }
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  if (PenguinBankMasEventObject* o = penguinBank.penguinBankMasEventObject.get()) {
    o->penguinBankMasEventStart();
    squareEventLookAt(o->cameraPoint.get(), 3, 0);
  }
  penguinBankMasEvent = 1;
  penguinBankMasEventKeikaTime = 0;
}

// Shared by the bank and the reward square. The pitch is fixed at its minimum and the caller picks
// only field of view and yaw; without a camera or a target the view is left as it is.
void GameScene::squareEventLookAt(engine::GameObject* cameraPoint, float fieldOfView, float yaw) {
  CameraViewer* rig = cameraViewer.get();
  if (!rig || !cameraPoint) return;
  rig->startFollowView(cameraPoint, true, fieldOfView, engine::BlendStyle::EaseInOut);
  rig->setViewLookEulerAnglesX(CameraViewer::VCAM_CAMERA_EULER_ANGLES_X_MIN);
  rig->setViewLookEulerAnglesY(yaw);
}

// Undoes what an event start set aside. headerOpen is for visits that closed the whole header and
// not just its lower row.
void GameScene::squareEventBoardReturn(bool headerOpen) {
  cameraViewBackToTrain1();
  if (Header* h = header.get(); h && headerOpen) h->open();
  eventBarsEnable(true);
  headerUnderOpen();
  if (Footer* f = footer.get()) f->open();
}

// A deposit from the offer or the savings popup; false when it cannot be booked (no income).
bool GameScene::penguinBankMasDeposit(double nyuukin) {
  // Tested before the charge, so without an income no money moves. The callers close their popup
  // only on true, so it stays open for another choice.
  if (!PenguinBankMas::depositable(*statusManager)) return false;
  confirm();
  // The money is taken first and given back if the booking refuses the amount, for example when
  // the savings would no longer be finite.
  addMoney(-nyuukin);
  if (!PenguinBankMas::deposit(*statusManager, nyuukin)) addMoney(nyuukin);
  return true;
}

void GameScene::penguinBankMasWithdraw(double times) {
  // Must be worked out before yokinTime is cleared below, since the amount is derived from it.
  const double w = PenguinBankMas::withdrawal(*statusManager, times);
  penguinBank.penguinBankMasGetMoney = w;
  addMoney(w);
  // Principal and seconds are cleared together: the next visit chooses its popup by yokin, while
  // the balance comes from yokinTime.
  statusManager->yokin = 0;
  statusManager->yokinTime = 0;
  if (Header* h = header.get()) h->bankYokinzandakaClose();
  if (PenguinBankMasRewardPop* p = penguinBank.penguinBankMasRewardPop.get()) p->close();
  if (PenguinBankMasRishiPop* p = penguinBank.penguinBankMasRishiPop.get()) p->close();
  // State 31 announces the amount just stored in penguinBankMasGetMoney.
  penguinBankMasEvent = 31;
  penguinBankMasEventKeikaTime = 0;
}

void GameScene::penguinBankMasRewardGrant() {
  // Only a visit still waiting in state 2 is paid. The withdrawal moves on to 31, so a second call
  // does nothing.
  if (penguinBankMasEvent != 2) return;
  penguinBankMasWithdraw(2);
}

// The bank's popups, while its machine waits for a button (state 2) and at its messages.
void GameScene::penguinBankMasPopsButtonUpdate() {
  if (BoardViews::takeBits(penguinBankMasPop) & 1) {
    confirm();
    penguinBankMasPop->close();
    penguinBankMasEventStart();
  }
  const auto next = [this](int32_t state) {
    penguinBankMasEvent = state;
    penguinBankMasEventKeikaTime = 0;
  };
  // At most one answer is handled per frame.
  const int32_t kakunin = BoardViews::firstBit(BoardViews::takeBits(penguinBank.penguinBankMasKakuninPop), {1, 2});
  if (kakunin == 1) {
    PenguinBankMasKakuninPop* p = penguinBank.penguinBankMasKakuninPop.get();
    if (penguinBankMasDeposit(p->nyuukin)) {
      if (Header* h = header.get()) h->bankYokinzandakaOpen();
      p->close();
      next(11);
    }
  } else if (kakunin == 2) {
    confirm();
    penguinBank.penguinBankMasKakuninPop->close();
    next(21);
  }
  // The withdraw choice lies over the savings popup: it takes the bits first.
  const int32_t reward =
      BoardViews::firstBit(BoardViews::takeBits(penguinBank.penguinBankMasRewardPop), {1, 2, 4});
  // Taken even when the withdraw choice has an answer, so a press on the popup beneath is dropped
  // and not acted on a frame later.
  const int32_t rishi = BoardViews::firstBit(BoardViews::takeBits(penguinBank.penguinBankMasRishiPop), {1, 2});
  if (reward == 1) {
    confirm();
    penguinBankMasWithdraw(1);
  } else if (reward == 2) {
    confirm();
    penguinBank.penguinBankMasRewardPop->close();
  } else if (reward == 4) {
    confirm();
    // Nothing is paid yet and the state stays 2. The doubled withdrawal happens in
    // penguinBankMasRewardGrant.
    rewardVideo->request(RewardKind::penguinBankMasReward);
  } else if (rishi == 1) {
    PenguinBankMasRishiPop* p = penguinBank.penguinBankMasRishiPop.get();
    if (penguinBankMasDeposit(p->nyuukin)) {
      p->close();
      next(11);
    }
  } else if (rishi == 2) {
    confirm();
    // The savings popup stays open underneath, which is why penguinBankMasWithdraw closes both.
    if (PenguinBankMasRewardPop* p = penguinBank.penguinBankMasRewardPop.get()) p->open();
  }
  if (BoardViews::takeBits(penguinBank.penguinBankMasKanryouPop) & 1) {
    confirm();
    penguinBank.penguinBankMasKanryouPop->close();
    next(51);
  }
  // eventPop also serves other events. The state is tested first so that their bits are not taken
  // here.
  if ((penguinBankMasEvent == 22 || penguinBankMasEvent == 32) && (BoardViews::takeBits(eventPop) & 2)) {
    confirm();
    eventPop->close();
    next(51);
  }
}

// One frame of the penguin-bank square (`penguinBankMasEvent`): the teller offers a deposit, or the
// savings with interest; a deposit is applauded, a withdrawal paid with its message.
void GameScene::penguinBankMasEventUpdate() {
  if (penguinBankMasEvent <= 0) return;
  penguinBankMasEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    penguinBankMasEvent = state;
    penguinBankMasEventKeikaTime = 0;
  };
  switch (penguinBankMasEvent) {
    case 1:
      if (penguinBankMasEventKeikaTime < 2) break;
      // An existing principal leads to the savings popup; with none, the deposit offer opens.
      if (statusManager->yokin > 0) {
        if (PenguinBankMasRishiPop* p = penguinBank.penguinBankMasRishiPop.get()) p->open();
      } else if (PenguinBankMasKakuninPop* p = penguinBank.penguinBankMasKakuninPop.get()) {
        p->open();
      }
      next(2);
      break;
    case 11:
      if (PenguinBankMasEventObject* o = penguinBank.penguinBankMasEventObject.get()) o->azukeruOK();
      next(12);
      break;
    case 12:
      if (penguinBankMasEventKeikaTime < 2) break;
      SoundManager::Instance()->playSE("ペンギンバンク_お金の音");
      if (PenguinBankMasKanryouPop* p = penguinBank.penguinBankMasKanryouPop.get()) p->open();
      next(13);
      break;
    case 21:
      if (EventPop* p = eventPop.get()) p->open(EventPop::EventNo::PenguinBankMasEvent1, 0);
      next(22);
      break;
    case 31:
      SoundManager::Instance()->playSE("ペンギンバンク_お金の音");
      if (EventPop* p = eventPop.get())
        p->open(EventPop::EventNo::PenguinBankMasEvent2, penguinBank.penguinBankMasGetMoney);
      next(32);
      break;
    case 51:
      SoundManager::Instance()->playBGM("BGM_珊瑚礁");
      // The header stayed up through the visit; only its lower row comes back.
      squareEventBoardReturn(false);
      next(52);
      break;
    // The stage is kept for one second after the return begins, so it does not vanish while the
    // camera is leaving it.
    case 52:
      if (penguinBankMasEventKeikaTime < 1) break;
      if (PenguinBankMasEventObject* o = penguinBank.penguinBankMasEventObject.get())
        o->gameObject().setActive(false);
      next(0);
      break;
    // States 2, 13, 22 and 32 wait here until penguinBankMasPopsButtonUpdate moves them on.
    default:
      break;
  }
}
