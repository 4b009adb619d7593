#include "board/scene/GameScene.h"

#include "app/SoundManager.h"
#include "engine/core/World.h"
#include "board/events/TakaraGetPop.h"
#include "board/hud/PartsToritsukePop.h"
#include "board/progression/HouchiBonusPop.h"
#include "board/progression/HouchiPop.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/BoardViews.h"
#include "engine/core/Log.h"

// STAND-INS: the buttons whose screens are not built yet, all in this file. The screens they would
// open (the footer's capsule) do nothing yet: the taps are dropped silently, as refused taps
// are. The idle income is credited when it is found (in `houchi`) until its popup's
// screen is built: the popup only tells of it, and its OK closes it.

void GameScene::footerStandIn(int32_t) {}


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
    houchiPop->close();
  }
  if (BoardViews::takeBits(houchiBonusPop) & 1) {
    confirm();
    houchiBonusPop->close();
  }
}
