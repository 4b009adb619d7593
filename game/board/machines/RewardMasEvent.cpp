/*
 * Runs the reward square, where watching a video earns a pair of tickets and one extra item.
 * rewardMasEventStart enters state 1, and the update opens the question and waits in state 2. From
 * there the button handler either requests the video or declines into state 21, while
 * rewardMasRewardGrant adds the items and jumps to 11. Both routes finish through
 * squareEventBoardReturn, and rewardMasEventKeikaTime restarts with each change of state.
 */
#include "board/scene/GameScene.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/camera/CameraViewer.h"
#include "board/events/RewardMasEventObject.h"
#include "board/events/RewardMasKakuninPop.h"
#include "board/events/RewardMasKanryouEnsyutsu.h"
#include "board/events/RewardMasPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "board/world/RewardMasPenguin.h"
#include "data/StatusManager.h"

// The two numbers of a pair always sum to 527, as in 261 + 266. Values of f other than 0 and 1 get
// the last pair.
std::array<int32_t, 2> GameScene::rewardMasTickets(int32_t f) {
  // Each pair's faces add up to 7.
  switch (f) {
    case 0:
      return {261, 266};
    case 1:
      return {262, 265};
    default:
      return {263, 264};
  }
}

void GameScene::rewardMasEventStart() {
  SoundManager::Instance()->playBGM("BGM_演出");
  // The whole header is closed here, so the return has to open it again, unlike after a bank
  // visit.
  if (Header* h = header.get()) h->close();
  if (Footer* f = footer.get()) f->close();
  if (CameraViewer* rig = cameraViewer.get()) rig->cameraControlFlg = false;
  if (RewardMasEventObject* o = rewardMasEventObject.get()) {
    o->rewardMasEventStart();
    squareEventLookAt(o->cameraPoint.get(), 4, 71);
  }
  rewardMasEvent = 1;
  rewardMasEventKeikaTime = 0;
}

// The video was watched: the pair and the gunpowder ticket are added before anything is shown.
void GameScene::rewardMasRewardGrant() {
  // Items are added only while the question is waiting. The move to 11 below makes a repeated call
  // add nothing.
  if (rewardMasEvent != 2) return;
  // Kept in a member because state 12 opens the presentation with it, and that must match the pair
  // added here.
  rewardMasEventTicketFlg = MyUtil::xGetRandom(0, 2);
  for (int32_t itemNo : rewardMasTickets(rewardMasEventTicketFlg))
    statusManager->addItems(itemNo, 1);
  statusManager->addItems(267, 1);
  if (RewardMasKakuninPop* p = rewardMasKakuninPop.get()) p->close();
  rewardMasEvent = 11;
  rewardMasEventKeikaTime = 0;
}

void GameScene::rewardMasPopsButtonUpdate() {
  if (BoardViews::takeBits(rewardMasPop) & 1) {
    confirm();
    rewardMasPop->close();
    rewardMasEventStart();
  }
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(rewardMasKakuninPop), {1, 2});
  if (bit == 1) {
    confirm();
    // The question stays open and the state stays 2, so the player can still decline if no reward
    // arrives.
    rewardVideo->request(RewardKind::rewardMasReward);
  } else if (bit == 2) {
    confirm();
    SoundManager::Instance()->playBGM("BGM_珊瑚礁");
    rewardMasKakuninPop->close();
    rewardMasEvent = 21;
    rewardMasEventKeikaTime = 0;
  }
}

// One frame of the reward square (`rewardMasEvent`): the host beckons, the question, after a video
// the hand-over and the tickets' presentation, then the board.
void GameScene::rewardMasEventUpdate() {
  if (rewardMasEvent <= 0) return;
  rewardMasEventKeikaTime += world().time().deltaTime;
  const auto next = [this](int32_t state) {
    rewardMasEvent = state;
    rewardMasEventKeikaTime = 0;
  };
  RewardMasEventObject* stage = rewardMasEventObject.get();
  switch (rewardMasEvent) {
    case 1:
      if (rewardMasEventKeikaTime < 2) break;
      if (RewardMasKakuninPop* p = rewardMasKakuninPop.get()) p->open();
      next(2);
      break;
    case 11:
      if (stage) stage->rewardOK();
      next(12);
      break;
    case 12:
      // Leaves six seconds for the hand-over started in state 11 before the tickets are presented.
      if (rewardMasEventKeikaTime < 6) break;
      if (RewardMasKanryouEnsyutsu* k = rewardMasKanryouEnsyutsu.get()) k->open(rewardMasEventTicketFlg);
      next(13);
      break;
    case 13:
      if (rewardMasEventKeikaTime < 1) break;
      if (stage) {
        stage->presentHide();
        // Back on its chair: a hand-over left playing would show the present again.
        if (RewardMasPenguin* host = stage->rewardMasPenguin.get()) host->chairSit();
      }
      squareEventBoardReturn();
      next(0);
      break;
    // The declined route: no items were added and no present was shown, so only the board is
    // restored.
    case 21:
      squareEventBoardReturn();
      next(0);
      break;
    default:
      break;
  }
}
