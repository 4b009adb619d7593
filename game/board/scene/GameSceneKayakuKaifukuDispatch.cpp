#include "board/scene/GameScene.h"

#include "board/progression/KayakuKaifukuPop.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

namespace {

// Gunpowder a recovery video adds; the automatic recovery adds its own through the player state.
constexpr int32_t kKayakuDougaNum = 5;
constexpr int32_t kKayakuTicketItem = StatusManager::DICE_TICKET_ITEM_INDEX_ADD + 7;

}  // namespace

// The recovery popup's bits, one a frame in the order video, close, frame, ticket.
void GameScene::kayakuKaifukuPopUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(kayakuKaifukuPop), {1, 2, 4, 8});
  if (bit == 0) return;
  KayakuKaifukuPop& pop = *kayakuKaifukuPop;
  if (bit == 4) {
    pop.wakuTap();
    return;
  }
  confirm();
  if (bit == 1) {
    rewardVideo->request(RewardKind::rewardKayakuKaifuku);
  } else if (bit == 2) {
    pop.close();
  } else if (!pop.kayakuIntervalTimeUpFlg && static_cast<std::size_t>(kKayakuTicketItem) < statusManager->items.size() &&
             statusManager->items[kKayakuTicketItem] > 0) {
    // A press that arrives once the wait is over (the tick ended it this frame) spends nothing.
    // The player state's next tick adds the gunpowder of a wait that is over.
    statusManager->kayakuInterval = 0;
    pop.kayakuIntervalTimeUp();
    addItems(kKayakuTicketItem, -1);
  }
}

void GameScene::rewardKayakuKaifukuGrant() {
  statusManager->kayakuInterval = 0;
  if (KayakuKaifukuPop* pop = kayakuKaifukuPop.get()) pop->kayakuIntervalTimeUp();
  addKayaku(kKayakuDougaNum);
}
