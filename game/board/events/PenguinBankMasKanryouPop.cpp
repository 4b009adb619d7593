/*
 * Fills the popup's three texts with the balance computed from the status at the moment it opens.
 */
#include "board/events/PenguinBankMasKanryouPop.h"

#include "app/WritingStyle.h"
#include "board/machines/PenguinBankMasEvent.h"
#include "data/StatusManager.h"

void PenguinBankMasKanryouPop::init() {
  BoardPop::init();
  WritingStyle::setMoneyTexts(PenguinBankMas::balance(*StatusManager::Instance()), yokinText1, yokinText2,
                              yokinText3);
}
