/*
 * Changes the player's resources and queues the board's popups. The add methods hand the amount to
 * StatusManager and then refresh the HUD elements that show it. The set methods open nothing
 * themselves: they leave a flag, in two cases with a number beside it, and the station one also
 * writes the station's level. The last two methods close and open the header's lower parts as a
 * group.
 */
#include "board/scene/GameScene.h"

#include <string>

#include "app/MyUtil.h"
#include "board/hud/DiceUI.h"
#include "board/hud/Footer.h"
#include "board/hud/Header.h"
#include "data/Pro.h"
#include "data/StatusManager.h"
#include "engine/core/Log.h"

void GameScene::addMoney(double num) {
  // The state changes first so that the header redraws with the new total; a missing header does
  // not stop the credit.
  statusManager->addMoney(num);
  if (Header* h = header.get()) h->headerUpdate();
}

void GameScene::addHeart(int32_t num) {
  statusManager->addHeart(num);
  if (Header* h = header.get()) h->headerUpdate();
}

void GameScene::addNeji(int32_t num) {
  statusManager->addNeji(num);
  if (Header* h = header.get()) h->headerUpdate();
}

void GameScene::addKayaku(int32_t num) {
  statusManager->addKayaku(num);
  // Gunpowder shows on the footer and the dice controls, not on the header.
  if (Footer* f = footer.get()) f->buttonUpdate();
  if (DiceUI* d = diceUI.get()) d->buttonUpdate();
}

void GameScene::addItems(int32_t itemNo, int32_t num) {
  // No HUD element is refreshed here. A negative num takes items away, as the gunpowder ticket
  // does with -1.
  statusManager->addItems(itemNo, num);
}

void GameScene::setItemGetPopOpenFlg() {
  itemGetPopOpenFlg = true;
}

void GameScene::setStationKaihouJoukenTasseiPopOpenFlg(int32_t itemNo) {
  // Stored before the checks, so it changes even for a rejected number; only the flag at the end
  // tells that the popup is due.
  stationKaihouJoukenTasseiStationNo = itemNo;
  const Pro* pro = Pro::Instance();
  if (itemNo < 0 || static_cast<std::size_t>(itemNo) >= pro->itemDatas.size() || !pro->itemDatas[itemNo]) {
    engine::Log::error("駅マスのアイテム番号が不正です: ", itemNo);
    return;
  }
  // The item's index() is the station number. It has to fit both the levels and the station data,
  // and 0 is rejected because stations start at 1.
  const int32_t s = pro->itemDatas[itemNo]->index();
  std::vector<int32_t>& levels = statusManager->stationLevels;
  if (s < 1 || static_cast<std::size_t>(s) >= levels.size() ||
      static_cast<std::size_t>(s) >= pro->stationDatas.size()) {
    engine::Log::error("駅番号が不正です: ", s);
    return;
  }
  // Level 0: the unlock condition is met, the station is not unlocked yet.
  levels[s] = 0;
  // Pads to two digits: 7 sends "StationNo07: RANK0" and 12 sends "StationNo12: RANK0".
  MyUtil::SendCustomEvent(std::string(s < 10 ? "StationNo0" : "StationNo") + std::to_string(s) + ": RANK0");
  statusManager->addLog(pro->stationDatas[s] ? pro->stationDatas[s]->name() : std::string(), "0");
  // Raised last, so the popup is queued only for a station whose level has been written.
  stationKaihouJoukenTasseiPopOpenFlg = true;
}

void GameScene::setAnimalGetPopOpenFlg() {
  animalGetPopOpenFlg = true;
}
void GameScene::setTakaraGetPopOpenFlg() {
  takaraGetPopOpenFlg = true;
}
void GameScene::setRouletteEventStartFlg() {
  rouletteEventStartFlg = true;
}
void GameScene::setRewardMasPopOpenFlg() {
  rewardMasPopOpenFlg = true;
}
void GameScene::setKansyasaiMasPopOpenFlg() {
  kansyasaiMasPopOpenFlg = true;
}
void GameScene::setPenguinBankMasPopOpenFlg() {
  penguinBankMasPopOpenFlg = true;
}
void GameScene::setMiniGameEventMasPopOpenFlg() {
  miniGameEventMasPopOpenFlg = true;
}

void GameScene::setWarpEventMasPopOpenFlg(int32_t no) {
  warpEventMasNo = no;
  warpEventMasPopOpenFlg = true;
}

// Mirrors headerUnderOpen() part for part; a part added to one must be added to the other, or it
// would stay open or closed on its own.
void GameScene::headerUnderClose() {
  Header* h = header.get();
  if (!h) return;
  h->headerUnderFocusClose();
  h->headerUnderMapClose();
  h->headerUnderShitenClose();
  h->headerUnderCameraClose();
  h->bankYokinzandakaClose();
}

void GameScene::headerUnderOpen() {
  Header* h = header.get();
  if (!h) return;
  h->headerUnderFocusOpen();
  h->headerUnderMapOpen();
  h->headerUnderShitenOpen();
  h->headerUnderCameraOpen();
  h->bankYokinzandakaOpen();
}
