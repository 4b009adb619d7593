/*
 * Works out half the money held when the popup opens and shows it beside the principal and the
 * balance.
 */
#include "board/events/PenguinBankMasRishiPop.h"

#include "board/events/PenguinBankMasKakuninPop.h"
#include "app/WritingStyle.h"
#include "board/machines/PenguinBankMasEvent.h"
#include "data/StatusManager.h"

void PenguinBankMasRishiPop::init() {
  BoardPop::init();
  const StatusManager& st = *StatusManager::Instance();
  // Not rounded here: 1001 held offers 500.5.
  nyuukin = st.money * 0.5;
  WritingStyle::setMoneyTexts(nyuukin, moneyText1, moneyText2, moneyText3);
  WritingStyle::setMoneyTexts(st.yokin, gankinText1, gankinText2, gankinText3);
  WritingStyle::setMoneyTexts(PenguinBankMas::balance(st), yokinText1, yokinText2, yokinText3);
}

void PenguinBankMasRishiPop::buttonSetMouseEnable(bool enable) {
  BoardPop::buttonSetMouseEnable(enable);
  // After the base call, so this button's own rule has the last word.
  penguinBankMasDepositButton(yesButton, enable);
}
