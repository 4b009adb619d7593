/*
 * Acts on the buttons of the station list and of the station popups: condition met, build,
 * extension and detail. The list and the detail popup share stationLvupPurchase, which either buys
 * the level at once or opens the extension confirmation. Building and extending are paid for in
 * stationPopsButtonUpdate, once the player has confirmed. Levels, ranks, money and the selected
 * step live in StatusManager, while stationDoujiKaihouFlg carries the choice made in the
 * condition-met popup over to the build confirmation.
 */
#include <algorithm>
#include <string>

#include "app/MyUtil.h"
#include "board/camera/CameraViewer.h"
#include "board/events/WarpPop.h"
#include "board/hud/Header.h"
#include "board/hud/UILayerController.h"
#include "board/progression/StationChild.h"
#include "board/progression/StationKaihouJoukenTasseiPop.h"
#include "board/progression/StationList.h"
#include "board/progression/StationRules.h"
#include "board/progression/StationSyousaiPop.h"
#include "board/progression/StationZouchikuPop.h"
#include "board/scene/BoardViews.h"
#include "board/scene/GameScene.h"
#include "data/StatusManager.h"

namespace {

// Callers use this to leave the area under the header closed while the list is still on show
// behind a popup.
bool listShown(const GameScene& scene) {
  const UILayerController* layer = scene.uiLayerController.get();
  return layer && BoardViews::shown(layer->stationList);
}

// The analytics event and the play-log entry of a station's new rank or of its maximum level.
void stationLog(int32_t stationNo, const std::string& suffix, int32_t rank) {
  MyUtil::SendCustomEvent(StationRules::analyticsName(stationNo, suffix));
  // The analytics event goes out regardless; the play-log entry needs the station's data for its
  // name.
  if (const StationData* data = StationRules::data(stationNo))
    StatusManager::Instance()->addLog(data->name(), std::to_string(rank));
}

}  // namespace

// Returns None, without any feedback, for an unknown station or too little money; a price equal to
// the money held is accepted. LevelUp means paid and stored. Extension means only that the level
// would reach the rank's threshold: nothing is charged or raised yet.
GameScene::StationLvup GameScene::stationLvupPurchase(int32_t stationNo) {
  const StationData* data = StationRules::data(stationNo);
  StatusManager* sm = StatusManager::Instance();
  if (!data) return StationLvup::None;
  const int32_t level = StationRules::level(stationNo);
  const int32_t rank = StationRules::rank(stationNo);
  const double price = data->getLvupPrice(level);
  if (price > sm->money) return StationLvup::None;
  confirm();
  const int32_t newLevel =
      std::min(level + StationRules::lvupStep(sm->stationLvupx10SelectFlg), StatusManager::STATION_LV_MAX);
  StationLvup result = StationLvup::LevelUp;
  // With a threshold of 25, level 18 and a step of 10 give 28, so the extension popup opens and
  // the level stays at 18. A threshold of 0 or less means the rank has no such limit.
  if (StationRules::threshold(rank) > 0 && newLevel >= StationRules::threshold(rank)) {
    if (StationZouchikuPop* pop = stationZouchikuPop.get()) pop->open(stationNo);
    result = StationLvup::Extension;
  } else {
    addMoney(-price);
    sm->stationLevels[static_cast<std::size_t>(stationNo)] = newLevel;
  }
  if (StationRules::level(stationNo) >= StatusManager::STATION_LV_MAX) stationLog(stationNo, ": MAX", rank);
  // After Extension the totals are unchanged; they are recalculated when the extension is
  // confirmed.
  if (result == StationLvup::LevelUp) sm->setTotalSpec();
  return result;
}

void GameScene::stationListButtonUpdate() {
  UILayerController* layer = uiLayerController.get();
  StationList* list = layer ? BoardViews::shown(layer->stationList) : nullptr;
  if (!list) return;
  // Exchanging with 0 takes the bits as they are read, so one tap acts once. Closing wins if both
  // bits are set.
  const int32_t bit = BoardViews::firstBit(std::exchange(list->onButtonFlg, 0), {1, 2});
  if (bit == 1) {
    confirm();
    list->close();
    headerUnderOpen();
  } else if (bit == 2) {
    confirm();
    StatusManager* sm = StatusManager::Instance();
    sm->stationLvupx10SelectFlg = StationRules::nextSelectFlg(sm->stationLvupx10SelectFlg);
    list->listUpdate();
    list->buttonUpdate();
  }
  // Remembers a purchase so that the list and the header are refreshed once after the loop,
  // however many nodes levelled up.
  bool levelled = false;
  for (std::size_t i = 1; i < list->stationListNodes.size(); ++i) {
    StationListNode* node = list->stationListNodes[i].get();
    StationChild* child = node ? node->stationChild.get() : nullptr;
    if (!child) continue;
    const int32_t n = child->index;
    switch (BoardViews::firstBit(std::exchange(child->onButtonFlg, 0), {1, 2, 4, 8})) {
      case 1:
        confirm();
        if (CameraViewer* rig = cameraViewer.get()) {
          // The view child is moved to the station before the camera starts following it.
          if (engine::GameObject* pivot = rig->cameraViewChild.get())
            pivot->transform().setPosition(getThumbnailButtonCameraViewChildPosition(n));
          rig->startFollowView(rig->cameraViewChild.get(), false, 25, engine::BlendStyle::EaseInOut);
        }
        list->close();
        headerUnderOpen();
        break;
      case 2:
        // No confirm here: the purchase gives it itself, and a refused tap stays silent.
        if (stationLvupPurchase(n) == StationLvup::LevelUp) {
          child->lvupAnimationStart();
          node->loadData();
          levelled = true;
        }
        break;
      case 4:
        confirm();
        if (WarpPop* w = warpPop.get()) w->open(n);
        break;
      case 8:
        confirm();
        if (StationKaihouEnjoPop* pop = stationKaihouEnjoPop.get()) pop->open(n);
        break;
      default:
        break;
    }
  }
  if (levelled) {
    list->listUpdate();
    if (Header* h = header.get()) h->headerUpdate();
  }
}

// The popups are polled one after another, each only while shown. Their bits are cleared even when
// the purchase is refused, so an unaffordable tap is dropped and the popup stays open.
void GameScene::stationPopsButtonUpdate() {
  StatusManager* sm = StatusManager::Instance();
  // The condition-met popup: 1 build now, 2 later.
  if (StationKaihouJoukenTasseiPop* pop = BoardViews::shown(stationKaihouJoukenTasseiPop)) {
    const int32_t n = pop->stationNo;
    const int32_t bit = BoardViews::firstBit(std::exchange(pop->onButtonFlg, 0), {1, 2});
    const StationData* data = StationRules::data(n);
    if (bit == 1 && data && data->getLvupPrice(0) <= sm->money) {
      confirm();
      // Tells the build confirmation that it was opened from the condition-met popup; returning
      // from there clears it again.
      stationDoujiKaihouFlg = true;
      if (StationKaihouEnjoPop* enjo = stationKaihouEnjoPop.get()) enjo->open(n);
    } else if (bit == 2) {
      confirm();
      stationKaihouJoukenTasseiEventStart();
      pop->close();
      if (!listShown(*this)) headerUnderOpen();
    }
  }
  // The build confirmation: 1 background or 4 return, 2 yes.
  if (StationKaihouEnjoPop* pop = BoardViews::shown(stationKaihouEnjoPop)) {
    const int32_t n = pop->stationNo;
    const int32_t bits = std::exchange(pop->onButtonFlg, 0);
    const StationData* data = StationRules::data(n);
    // The mask 5 covers bits 1 and 4. It is tested first, so a return pressed together with yes
    // cancels and no money is taken.
    if (bits & 5) {
      confirm();
      stationDoujiKaihouFlg = false;
      pop->close();
    } else if ((bits & 2) && data && data->getLvupPrice(0) <= sm->money) {
      confirm();
      // Building costs the price of level 0 and puts the station at level 1 and rank 1.
      addMoney(-data->getLvupPrice(0));
      sm->stationLevels[static_cast<std::size_t>(n)] = 1;
      sm->stationRanks[static_cast<std::size_t>(n)] = 1;
      ojamaKaihouOshiraseRailIndex = getOjamaKaihouRailIndex();
      railUpdate();
      stationLog(n, ": RANK1", 1);
      pop->close();
      if (!listShown(*this)) headerUnderOpen();
      // From the condition-met popup, that popup's event starts and it is closed. Otherwise the
      // list and the detail popup are closed if shown, and the building event starts.
      if (stationDoujiKaihouFlg) {
        stationKaihouJoukenTasseiEventStart();
        if (StationKaihouJoukenTasseiPop* jouken = stationKaihouJoukenTasseiPop.get()) jouken->close();
      } else {
        if (UILayerController* layer = uiLayerController.get())
          if (StationList* list = BoardViews::shown(layer->stationList)) list->close();
        if (StationSyousaiPop* syousai = BoardViews::shown(stationSyousaiPop)) syousai->close();
        stationKaihouEventStart();
        sm->setTotalSpec();
      }
    }
  }
  // The extension confirmation: 1 background or 4 return, 2 yes.
  if (StationZouchikuPop* pop = BoardViews::shown(stationZouchikuPop)) {
    const int32_t n = pop->stationNo;
    const int32_t bits = std::exchange(pop->onButtonFlg, 0);
    const StationData* data = StationRules::data(n);
    const int32_t level = StationRules::level(n);
    if (bits & 5) {
      confirm();
      pop->close();
    } else if ((bits & 2) && data && data->getLvupPrice(level) <= sm->money) {
      confirm();
      // The price is that of the level held before the extension.
      addMoney(-data->getLvupPrice(level));
      const int32_t rank = StationRules::rank(n) + 1;
      // Level and rank rise together: level 24 at rank 1 with a step of 1 becomes level 25 at rank
      // 2. The step is read again here and capped at the maximum level.
      sm->stationLevels[static_cast<std::size_t>(n)] =
          std::min(level + StationRules::lvupStep(sm->stationLvupx10SelectFlg), StatusManager::STATION_LV_MAX);
      sm->stationRanks[static_cast<std::size_t>(n)] = rank;
      stationLog(n, ": RANK" + std::to_string(rank), rank);
      pop->close();
      if (!listShown(*this)) headerUnderOpen();
      if (UILayerController* layer = uiLayerController.get())
        if (StationList* list = BoardViews::shown(layer->stationList)) list->close();
      if (StationSyousaiPop* syousai = BoardViews::shown(stationSyousaiPop)) syousai->close();
      stationZouchikuEventStart();
      sm->setTotalSpec();
    }
  }
  // The detail popup: 1 background or 2 return, 4 level-up, 8 build, 0x10 step, 0x20 warp.
  if (StationSyousaiPop* pop = BoardViews::shown(stationSyousaiPop)) {
    const int32_t n = pop->stationNo;
    const int32_t bits = std::exchange(pop->onButtonFlg, 0);
    if (bits & 3) {
      confirm();
      pop->close();
      if (!listShown(*this)) headerUnderOpen();
    } else if (bits & 4) {
      // On Extension the detail popup stays open behind the confirmation, whose yes closes it.
      if (stationLvupPurchase(n) == StationLvup::LevelUp) {
        pop->lvupAnimationStart();
        pop->init();
        if (Header* h = header.get()) h->headerUpdate();
      }
    } else if (bits & 8) {
      confirm();
      if (StationKaihouEnjoPop* enjo = stationKaihouEnjoPop.get()) enjo->open(n);
    } else if (bits & 0x10) {
      confirm();
      // The step is shared with the station list, so changing it here changes it there too.
      sm->stationLvupx10SelectFlg = StationRules::nextSelectFlg(sm->stationLvupx10SelectFlg);
      pop->init();
    } else if (bits & 0x20) {
      confirm();
      if (WarpPop* w = warpPop.get()) w->open(n);
    }
  }
}
