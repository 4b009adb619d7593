/*
 * Polls the reward popups' buttons and pays out the rewards they offer. The update methods take a
 * popup's bits and either close it or ask rewardVideo for a video. The grant methods are the
 * callbacks that rewardVideoInit registers for those videos. Each of the money and heart grants
 * then opens a completion popup, whose own button rewardPopsUpdate handles on a later poll.
 */
#include "board/scene/GameScene.h"

#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/progression/HeartDougaRewardKanryouPop.h"
#include "board/progression/MoneyDougaRewardKanryouPop.h"
#include "board/progression/MoneyHeartDougaRewardPop.h"
#include "board/progression/SkillChargeKakuninPop.h"
#include "board/scene/BoardViews.h"
#include "board/world/GoldKujira.h"
#include "data/StatusManager.h"

// Does nothing while ensyutsuFlg is set; otherwise the confirm feedback runs even if the popup is
// absent.
void GameScene::moneyHeartDougaRewardPopOpen() {
  if (ensyutsuFlg) return;
  confirm();
  if (MoneyHeartDougaRewardPop* pop = moneyHeartDougaRewardPop.get()) pop->open();
}

// Each popup: the first of its bits in order acts, then all are cleared.
void GameScene::rewardPopsUpdate() {
  // The closing bits come first in the order, so a close beats a video request: with 2 and 8 both
  // set, 8 is chosen and no video is asked for.
  switch (BoardViews::firstBit(BoardViews::takeBits(moneyHeartDougaRewardPop), {1, 8, 2, 4})) {
    case 1:
    case 8:
      confirm();
      moneyHeartDougaRewardPop->close();
      break;
    case 2:
      confirm();
      rewardVideo->request(RewardKind::rewardMoneyReward);
      break;
    case 4:
      confirm();
      rewardVideo->request(RewardKind::rewardHeartReward);
      break;
    default:
      break;
  }
  if (BoardViews::takeBits(moneyDougaRewardKanryouPop) & 1) {
    confirm();
    moneyDougaRewardKanryouPop->close();
  }
  if (BoardViews::takeBits(heartDougaRewardKanryouPop) & 1) {
    confirm();
    heartDougaRewardKanryouPop->close();
  }
}

void GameScene::skillChargeKakuninPopUpdate() {
  const int32_t charge = BoardViews::firstBit(BoardViews::takeBits(skillChargeKakuninPop), {1, 4, 2});
  if (charge == 0) return;
  confirm();
  // A request leaves the popup open; rewardSkillChargeGrant closes it when the reward is given.
  // Bits 1 and 4 both just close it.
  if (charge == 2)
    rewardVideo->request(RewardKind::rewardSkillCharge);
  else
    skillChargeKakuninPop->close();
}

void GameScene::rewardMoneyRewardGrant() {
  MoneyHeartDougaRewardPop* offer = moneyHeartDougaRewardPop.get();
  // The amount is read from the offer popup, so without it nothing is paid and the interval is not
  // restarted.
  if (!offer) return;
  addMoney(offer->moneyDougaRewardMoney);
  statusManager->moneyRewardInterval = StatusManager::MONEY_REWARD_INTERVAL_MAX;
  offer->buttonUpdate();
  if (MoneyDougaRewardKanryouPop* done = moneyDougaRewardKanryouPop.get()) done->open();
}

void GameScene::rewardHeartRewardGrant() {
  MoneyHeartDougaRewardPop* offer = moneyHeartDougaRewardPop.get();
  if (!offer) return;
  addHeart(offer->heartDougaRewardHeart);
  statusManager->heartRewardInterval = StatusManager::HEART_REWARD_INTERVAL_MAX;
  offer->buttonUpdate();
  if (HeartDougaRewardKanryouPop* done = heartDougaRewardKanryouPop.get()) done->open();
}

void GameScene::rewardSkillChargeGrant() {
  StatusManager& st = *statusManager;
  // Each skill's running time and its waiting interval go to 0 together, so neither is left over
  // from before the charge.
  st.skillSpecUpTime = st.skillSpecUpInterval = 0;
  st.skillMoneyGetTime = st.skillMoneyGetInterval = 0;
  st.skillNejiHeartTime = st.skillNejiHeartInterval = 0;
  // Skill bar 2 is removed only along with a whale that is on show.
  if (GoldKujira* whale = BoardViews::shown(goldKujira)) {
    if (Header* h = header.get()) h->removeSkillBar(2);
    whale->gameObject().setActive(false);
  }
  if (SkillChargeKakuninPop* pop = skillChargeKakuninPop.get()) pop->close();
  if (Footer* f = footer.get()) f->buttonUpdate();
}
