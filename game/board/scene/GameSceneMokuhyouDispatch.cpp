#include "board/scene/GameScene.h"

#include "board/hud/UILayerController.h"
#include "board/progression/MokuhyouChild.h"
#include "board/progression/MokuhyouList.h"
#include "board/progression/MokuhyouListNode.h"
#include "board/progression/MokuhyouPresentKakuninPop.h"
#include "board/scene/BoardViews.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"

// The goal list's return, then each row's receive: one claim a frame, credited to the goal the row
// shows, and only once its target is reached (a stale tap on a row refilled meanwhile claims
// nothing).
void GameScene::mokuhyouListButtonUpdate() {
  MokuhyouList* list = uiLayerController ? BoardViews::shown(uiLayerController->mokuhyouList) : nullptr;
  if (!list) return;
  if (BoardViews::takeBits(uiLayerController->mokuhyouList) & 1) {
    confirm();
    list->close();
  }
  bool claimed = false;
  for (std::size_t i = 1; i < list->mokuhyouListNodes.size(); ++i) {
    MokuhyouListNode* node = list->mokuhyouListNodes[i].get();
    MokuhyouChild* child = node ? node->mokuhyouChild.get() : nullptr;
    if (!child) continue;
    const int32_t bits = child->onButtonFlg;
    child->onButtonFlg = 0;
    if (!(bits & 1) || claimed || !list->buttonEnable) continue;
    const int32_t goal = child->index;
    std::vector<int32_t>& stars = statusManager->mokuhyouTasseiStarNums;
    const int32_t have = MokuhyouChild::starNum(goal);
    if (goal < 1 || static_cast<std::size_t>(goal) >= stars.size() || have >= StatusManager::MOKUHYOU_STAR_NUM_MAX ||
        MokuhyouChild::progress(goal) < MokuhyouChild::target(goal)) {
      engine::Log::warning("goal ", goal, ": receive tapped before its target was reached");
      continue;
    }
    confirm();
    stars[static_cast<std::size_t>(goal)] = have + 1;
    claimed = true;
    mokuhyouTasseiEventStart();
  }
}

// The box choice: left over centre over right.
void GameScene::mokuhyouPresentKakuninPopUpdate() {
  const int32_t bit = BoardViews::firstBit(BoardViews::takeBits(mokuhyouPresentKakuninPop), {1, 2, 4});
  if (bit == 0) return;
  confirm();
  mokuhyouPresentKakuninPop->close();
  mokuhyouTasseiEvent = bit == 1 ? 11 : bit == 2 ? 21 : 31;
  mokuhyouTasseiEventKeikaTime = 0;
}
