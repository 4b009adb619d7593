/*
 * Settles what happens on the square where the train's move ends, by the square's type. Type 1
 * announces a station condition on the first visit, type 3 goes on to the item number, and type 4
 * only adds to the goal count. Small pickups are queued on the board as a number and a value,
 * while other items call one of the board's event methods. The visited flag is read before it is
 * written, so a first visit can still be told apart.
 */
#include "board/world/Train1.h"

#include "app/MyUtil.h"
#include "app/SoundManager.h"
#include "board/scene/GameScene.h"
#include "board/world/Rail.h"
#include "data/MapData.h"

namespace {

// Goal kind 5 counts the squares whose event the train has reached.
constexpr int32_t kMasGoal = 5;

// An index outside the list counts as not taken, and markTaken skips it too, so such a square is a
// first visit every time.
bool isTaken(const std::vector<int32_t>& flags, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() &&
         flags[static_cast<std::size_t>(index)] >= 1;
}

// The event of an item square on its first visit, or nullptr for a square that starts none.
void (GameScene::*firstVisitEvent(int32_t itemNo))() {
  // Numbers 51 to 54 and the warp numbers are dealt with in itemDispatch before it asks here, so
  // these open-ended ranges do not catch them.
  if (itemNo <= StatusManager::ANIMAL_ITEM_INDEX_ADD) return &GameScene::setTakaraGetPopOpenFlg;
  if (itemNo <= StatusManager::OJAMA_ITEM_INDEX_ADD) return &GameScene::setAnimalGetPopOpenFlg;
  if (itemNo >= 301 && itemNo <= 303) return &GameScene::hatenaEventStart;
  switch (itemNo) {
    case 311:
      return &GameScene::setRouletteEventStartFlg;
    case 315:
      return &GameScene::setRewardMasPopOpenFlg;
    case 316:
      return &GameScene::setKansyasaiMasPopOpenFlg;
    case 317:
      return &GameScene::setPenguinBankMasPopOpenFlg;
    case 318:
      return &GameScene::setMiniGameEventMasPopOpenFlg;
    default:
      return nullptr;
  }
}

}  // namespace

void Train1::masDispatch(const MapData& cell) {
  GameScene* s = gameScene.get();
  if (!s) return;
  StatusManager* st = StatusManager::Instance();
  const int32_t index = cell.railIndex();
  const bool taken = isTaken(st->railItemGetFlg, index);
  const auto markTaken = [&] {
    if (index >= 0 && static_cast<std::size_t>(index) < st->railItemGetFlg.size())
      st->railItemGetFlg[static_cast<std::size_t>(index)] = 1;
    if (Rail* r = nextRail.get()) r->railUpdate();
  };
  switch (cell.masType()) {
    case 1:
      if (!taken) {
        SoundManager::Instance()->playSE("アイテムゲットの音_ティロリローン");
        s->setStationKaihouJoukenTasseiPopOpenFlg(cell.itemNo());
      }
      markTaken();
      st->addMokuhyouTasseiJoukyous(kMasGoal, 1);
      break;
    case 3:
      itemDispatch(cell, taken);
      markTaken();
      break;
    case 4:
      st->addMokuhyouTasseiJoukyous(kMasGoal, 1);
      break;
    default:
      break;
  }
}

void Train1::itemDispatch(const MapData& cell, bool taken) {
  GameScene* s = gameScene.get();
  StatusManager* st = StatusManager::Instance();
  const int32_t item = cell.itemNo();
  const auto particle = [&] {
    if (Rail* r = nextRail.get()) r->itemGetParticlePlay();
  };
  // Both lists must grow together, as entry n of one belongs to entry n of the other. These cases
  // return before taken is tested, so they pay on each visit.
  const auto pickup = [&](double value) {
    s->masGetItemNos.push_back(item);
    s->masGetItemValues.push_back(value);
    particle();
  };
  switch (item) {
    case 51:
      pickup(st->spec * MyUtil::xGetRandom(StatusManager::TSUUKA_COIN_MONEY_SECOND_MIN,
                                           StatusManager::TSUUKA_COIN_MONEY_SECOND_MAX));
      return;
    case 52:
      pickup(MyUtil::xGetRandom(StatusManager::TSUUKA_HEART_MIN, StatusManager::TSUUKA_HEART_MAX));
      return;
    case 53:
      pickup(MyUtil::xGetRandom(StatusManager::TSUUKA_NEJI_MIN, StatusManager::TSUUKA_NEJI_MAX));
      return;
    case 54:
      pickup(1);
      return;
    default:
      break;
  }
  const bool warp =
      item > StatusManager::WARP_EVENT_ITEM_INDEX_ADD && item <= StatusManager::WARP_EVENT_ITEM_INDEX_ADD + 8;
  // Tested before taken, so a warp fires on each visit; WARP_EVENT_ITEM_INDEX_ADD + 3 passes 3.
  if (warp)
    s->setWarpEventMasPopOpenFlg(item - StatusManager::WARP_EVENT_ITEM_INDEX_ADD);
  else if (taken)
    return;
  else if (auto event = firstVisitEvent(item))
    (s->*event)();
  particle();
  st->addMokuhyouTasseiJoukyous(kMasGoal, 1);
}
