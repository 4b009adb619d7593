#include "board/scene/GameScene.h"

#include "board/hud/PartsToritsukePop.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/BoardViews.h"
#include "data/Pro.h"

// The idle income's popup opens once queued and neither the part-fitting notice nor the
// destination popup is up (it waits for them; built above them, so it is never hidden by one).
// Its OK credits the amount, its video doubles it; the money clock is restamped only once the
// amount is taken, so an absence left unclaimed is counted again at the next check.
void GameScene::houchiPopButtonUpdate() {
  if (houchiPopOpenFlg && !BoardViews::shown(partsToritsukePop) && !BoardViews::shown(mokutekichiPop)) {
    if (HouchiPop* p = houchiPop.get()) p->open();
    houchiPopOpenFlg = false;
  }
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(houchiPop), {1, 2});
  if (bit == 1) {
    confirm();
    rewardVideo->request(RewardKind::rewardHouchiBonus);
  } else if (bit == 2) {
    confirm();
    addMoney(houchiMoney);
    Pro::Instance()->setDeactiveOK_money(1);
    houchiPop->close();
  }
  if (BoardViews::takeBits(houchiBonusPop) & 1) {
    confirm();
    houchiBonusPop->close();
  }
}

void GameScene::rewardHouchiBonusGrant() {
  Pro::Instance()->setDeactiveOK_money(1);
  houchiMoney *= 2;
  addMoney(houchiMoney);
  if (HouchiBonusPop* p = houchiBonusPop.get()) p->open();
  if (HouchiPop* p = houchiPop.get()) p->close();
}
