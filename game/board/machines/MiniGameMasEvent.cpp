/*
 * Once the popup's OK bit comes in, closes it, sets the three lure stocks, blocks the bars'
 * buttons and switches to PenguinGetScene.
 */
#include "board/scene/GameScene.h"

#include "app/SceneController.h"
#include "board/events/MiniGameMasPop.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"

void GameScene::miniGameMasPopUpdate() {
  if (!(BoardViews::takeBits(miniGameMasPop) & 1)) return;
  confirm();
  miniGameMasPop->close();
  miniGameMasEventStart();
}

// The minigame always starts with 5 of the first lure and none of the others, whatever was left.
void GameScene::miniGameMasEventStart() {
  std::vector<int32_t>& items = statusManager->items;
  const int32_t stocks[] = {5, 0, 0};
  for (int32_t k = 1; k <= 3; ++k) {
    // k starts at 1 because the items sit just after PENGUIN_GET_ITEM_INDEX_ADD; stocks is indexed
    // from 0, hence k - 1 below. A slot beyond the list is skipped, not added.
    const auto i = static_cast<std::size_t>(StatusManager::PENGUIN_GET_ITEM_INDEX_ADD + k);
    if (i < items.size()) items[i] = stocks[k - 1];
  }
  if (Header* h = header.get()) h->buttonSetMouseEnable(false);
  if (Footer* f = footer.get()) f->buttonSetMouseEnable(false);
  SceneController::Instance()->toScene("PenguinGetScene");
}
