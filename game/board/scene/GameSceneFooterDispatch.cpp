/*
 * Carries out what the footer buttons ask for. footerButtonUpdate picks a single action per
 * update; opening a list or popup is done on the spot, while the depot, the animal list, skills
 * and the capsule have methods of their own. Those methods call confirm() themselves, because they
 * may still refuse the tap, and a refused tap makes no sound.
 */
#include "board/scene/GameScene.h"

#include "app/FadeManager.h"
#include "app/SceneController.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/SkillChargeKakuninPop.h"
#include "board/progression/StationList.h"
#include "board/scene/BoardViews.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"

// The footer's bits: the first set one acts (depot, dice, station list, animal list, skill, skill
// charge, capsule), then all are cleared.
void GameScene::footerButtonUpdate() {
  Footer* f = BoardViews::shown(footer);
  // The skill number is read before the footer's bits are taken, and stays 0 when the footer is
  // not shown; footerSkillStart ignores 0.
  const int32_t skillNo = f ? f->onButtonNo : 0;
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(footer), {2, 4, 8, 0x10, 0x20, 0x40, 0x80});
  switch (bit) {
    case 2:
      footerDepot();
      break;
    case 4:
      confirm();
      diceEventStart();
      break;
    case 8:
      confirm();
      if (StationList* list = uiLayerController ? uiLayerController->stationList.get() : nullptr)
        list->open();
      headerUnderClose();
      break;
    case 0x10:
      animalListOpenFromFooter();
      break;
    case 0x20:
      footerSkillStart(skillNo);
      break;
    case 0x40:
      confirm();
      if (SkillChargeKakuninPop* p = skillChargeKakuninPop.get()) p->open();
      break;
    case 0x80:
      footerGacha();
      break;
    default:
      break;
  }
}

// Into the depot, unless a screen fade runs (then the tap is dropped without a sound).
void GameScene::footerDepot() {
  if (FadeManager::Instance()->isFading()) return;
  confirm();
  // Header and footer stop taking taps before the scene change is requested, so a second tap
  // cannot set off something else meanwhile.
  if (Header* h = header.get()) h->buttonSetMouseEnable(false);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(false);
  SceneController::Instance()->toScene("SyaryoukichiScene");
}

// A skill has two counters, both filled here: Time for its effect and Interval for the wait until
// it can be used again. While Interval is 1 or more, the tap is refused before anything changes.
// An unknown number returns without reaching the footer.
void GameScene::footerSkillStart(int32_t skillNo) {
  StatusManager& st = *statusManager;
  Footer* f = footer.get();
  switch (skillNo) {
    case 1:
      if (st.skillSpecUpInterval >= 1) return;
      confirm();
      st.skillSpecUpTime = st.getSkillSpecUpTimeMax();
      st.skillSpecUpInterval = StatusManager::SKILL_SPEC_UP_INTERVAL_MAX;
      break;
    case 2:
      if (st.skillMoneyGetInterval >= 1) return;
      confirm();
      st.skillMoneyGetTime = StatusManager::SKILL_MONEY_GET_TIME_MAX;
      st.skillMoneyGetInterval = StatusManager::SKILL_MONEY_GET_INTERVAL_MAX;
      if (GoldKujira* whale = goldKujira.get()) {
        // The whale is switched on and put at its first end point before it is given a target, so
        // its run starts from there.
        whale->gameObject().setActive(true);
        if (!whale->endPoints.empty() && whale->endPoints[0])
          whale->transform().setPosition(whale->endPoints[0]->transform().position());
        whale->nextTargetPoint();
      }
      // The whole sum is worked out from the current spec and paid at once, not spread over
      // skillMoneyGetTime; the amount stays stored in skillMoneyGetMoney.
      st.skillMoneyGetMoney =
          st.spec * StatusManager::SKILL_MONEY_GET_MONEY_SECOND * st.getSkillMoneyGetSpec();
      addMoney(st.skillMoneyGetMoney);
      break;
    case 3:
      if (st.skillNejiHeartInterval >= 1) return;
      confirm();
      st.skillNejiHeartTime = st.getSkillNejiHeartTimeMax();
      st.skillNejiHeartInterval = StatusManager::SKILL_NEJI_HEART_INTERVAL_MAX;
      break;
    default:
      return;
  }
  if (f) f->skillStart(skillNo);
  if (skillNo == 2) skill2EventStart();
}
