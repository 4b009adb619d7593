/*
 * Offers half of the player's money as a deposit and keeps the deposit button unusable while no
 * deposit can be made.
 */
#include "board/events/PenguinBankMasKakuninPop.h"

#include "app/MyClickManager.h"
#include "app/WritingStyle.h"
#include "board/layout/HudParts.h"
#include "board/machines/PenguinBankMasEvent.h"
#include "data/StatusManager.h"
#include "engine/ui/Image.h"

void penguinBankMasDepositButton(const engine::Ref<engine::Image>& button, bool enable) {
  engine::Image* b = button.get();
  if (!b) return;
  const bool usable = PenguinBankMas::depositable(*StatusManager::Instance());
  // The colour follows `usable` alone, so switching the popup's buttons off does not grey it.
  MyClickManager::Instance()->SetMouseEnable(&b->gameObject(), enable && usable);
  b->setColor(usable ? HudParts::kButton : engine::Color(0.6f, 0.6f, 0.6f));
}

void PenguinBankMasKakuninPop::init() {
  BoardPop::init();
  // Holding 1000 offers 500; later changes in money do not alter the offer.
  nyuukin = StatusManager::Instance()->money * 0.5;
  WritingStyle::setMoneyTexts(nyuukin, moneyText1, moneyText2, moneyText3);
}

void PenguinBankMasKakuninPop::buttonSetMouseEnable(bool enable) {
  // The base call goes first so that the deposit button's own rule has the last word.
  BoardPop::buttonSetMouseEnable(enable);
  penguinBankMasDepositButton(yesButton, enable);
}
