/*
 * Holds the table that ties each save key to a StatusManager member, its allowed range and its
 * new-game value. StatusManager walks this one table to start a new game, to load and to save, so
 * a member without an entry is neither reset, read nor written by those loops. Scalars carry their
 * new-game value directly, while integer lists carry a function that builds the list from the game
 * data in Pro when it is needed. On saving, valueOf turns a member into the kind of value the
 * store keeps.
 */
#include "data/StatusSaveKeys.h"

#include <limits>

#include "app/MyUtil.h"
#include "data/Pro.h"

namespace {

using SM = StatusManager;
using Key = StatusSaveKeys::Key;

// A double represents both limits exactly, so casting them back to whole numbers in the loader
// loses nothing. Timers use kIntMin as their lower bound because catchUpTimers may leave them
// below 0.
constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

std::vector<int32_t> zeros(std::size_t n) {
  return std::vector<int32_t>(n, 0);
}

// The length matters as much as the zeros: a loaded list is cut or padded to it, so a save made
// with fewer items gains zero entries at the end.
std::vector<int32_t> newItems(const Pro& pro) {
  return zeros(pro.itemDatas.size());
}

// With four entries in stationDatas the result is -1, 1, -1, -1: only station 1 starts unlocked.
// The size check covers game data with no entry at index 1.
std::vector<int32_t> newStationLevels(const Pro& pro) {
  std::vector<int32_t> levels(pro.stationDatas.size(), -1);
  if (levels.size() > 1) levels[1] = 1;
  return levels;
}

// Rank 1 for station 1 matches its level of 1; mendStations demands at least rank 1 wherever the
// level is above 0.
std::vector<int32_t> newStationRanks(const Pro& pro) {
  std::vector<int32_t> ranks = zeros(pro.stationDatas.size());
  if (ranks.size() > 1) ranks[1] = 1;
  return ranks;
}

std::vector<int32_t> newRails(const Pro& pro) {
  // A negative count is raised to 0 first, as it would otherwise turn into a huge size.
  std::vector<int32_t> rails = zeros(static_cast<std::size_t>(std::max(pro.railCount, 0)));
  const int32_t start = StatusSaveKeys::startRailIndex(pro);
  // Index 0 stands for "no start rail" and is never set. With a start index of 12 and 300 rails,
  // entry 12 becomes 1 and the other 299 stay 0.
  if (start > 0 && static_cast<std::size_t>(start) < rails.size()) rails[start] = 1;
  return rails;
}

std::vector<int32_t> newTrainParts(const Pro& pro) {
  return zeros(pro.trainPartsDatas.size());
}

// Shared by both mokuhyou lists, which keeps them the same length.
std::vector<int32_t> newMokuhyou(const Pro& pro) {
  return zeros(pro.mokuhyouDatas.size());
}

// Also serves the text lists, whose bounds and new-game number go unused: they start empty and are
// loaded without a range check.
Key scalar(const char* name, StatusSaveKeys::Field field, double lo, double hi, double newGame = 0) {
  return {name, field, lo, hi, newGame, nullptr};
}

// The range applies to each entry, not to the length. With a null maker the list starts empty and
// keeps its loaded length, as "logSkips" does.
Key list(const char* name, std::vector<int32_t> SM::*field, double lo, double hi,
         StatusSaveKeys::NewList make) {
  return {name, field, lo, hi, 0, make};
}

// The name is what the value is stored under: after a rename, the loader finds no value in an
// existing save and falls back to the new-game one. Where a bound depends on other state, the
// range here stays wide and mendLoadedState does the narrowing.
std::vector<Key> makeKeys() {
  return {
      scalar("loadOK", &SM::loadOK, 0, 1),
      scalar("playTime", &SM::playTime, 0, SM::PLAY_TIME_MAX),
      scalar("bgmMute", &SM::bgmMute, 0, 1),
      scalar("seMute", &SM::seMute, 0, 1),
      scalar("reviewFlg", &SM::reviewFlg, 0, 1),
      scalar("money", &SM::money, 0, SM::MONEY_MAX),
      scalar("kayaku", &SM::kayaku, 0, SM::KAYAKU_MAX, 5),
      scalar("heart", &SM::heart, 0, SM::HEART_MAX),
      scalar("neji", &SM::neji, 0, SM::NEJI_MAX),
      scalar("yokin", &SM::yokin, 0, SM::MONEY_MAX),
      scalar("yokinTime", &SM::yokinTime, 0, std::numeric_limits<float>::max()),
      // Tickets won on the slot are not capped at ITEM_MAX, so only the levels get upper bounds
      // (when the state is mended).
      list("items", &SM::items, 0, kIntMax, newItems),
      list("stationLevels", &SM::stationLevels, -1, SM::STATION_LV_MAX, newStationLevels),
      list("stationRanks", &SM::stationRanks, 0, SM::STATION_RANK_MAX, newStationRanks),
      scalar("loginBonusInterval", &SM::loginBonusInterval, kIntMin, SM::LOGIN_BONUS_INTERVAL_MAX),
      scalar("loginBonusNo", &SM::loginBonusNo, kIntMin, kIntMax),
      scalar("kayakuInterval", &SM::kayakuInterval, kIntMin, SM::KAYAKU_INTERVAL_MAX),
      scalar("cameraSettingV", &SM::cameraSettingV, kIntMin, kIntMax),
      scalar("cameraSettingH", &SM::cameraSettingH, kIntMin, kIntMax),
      scalar("renderQuality", &SM::renderQuality, 0, 2),
      list("railKaihouFlg", &SM::railKaihouFlg, 0, 1, newRails),
      list("railItemGetFlg", &SM::railItemGetFlg, 0, 1, newRails),
      // The cell and heading are checked together when the state is mended.
      scalar("trainPlaceX", &SM::trainPlaceX, kIntMin, kIntMax, 7),
      scalar("trainPlaceY", &SM::trainPlaceY, kIntMin, kIntMax, 95),
      scalar("trainHoukou", &SM::trainHoukou, kIntMin, kIntMax, static_cast<double>(SM::TrainHoukou::Bottom)),
      list("trainPartsCustomNos", &SM::trainPartsCustomNos, 0, kIntMax, newTrainParts),
      scalar("penguinGetBestScore", &SM::penguinGetBestScore, 0, kIntMax),
      list("mokuhyouTasseiJoukyous", &SM::mokuhyouTasseiJoukyous, kIntMin, SM::MOKUHYOU_NUM_MAX, newMokuhyou),
      list("mokuhyouTasseiStarNums", &SM::mokuhyouTasseiStarNums, 0, SM::MOKUHYOU_STAR_NUM_MAX, newMokuhyou),
      // Skill times are bounded by the animals' maxima when the state is mended.
      scalar("skillSpecUpTime", &SM::skillSpecUpTime, kIntMin, kIntMax),
      scalar("skillSpecUpInterval", &SM::skillSpecUpInterval, kIntMin, SM::SKILL_SPEC_UP_INTERVAL_MAX),
      scalar("skillMoneyGetTime", &SM::skillMoneyGetTime, kIntMin, kIntMax),
      scalar("skillMoneyGetInterval", &SM::skillMoneyGetInterval, kIntMin, SM::SKILL_MONEY_GET_INTERVAL_MAX),
      scalar("skillNejiHeartTime", &SM::skillNejiHeartTime, kIntMin, kIntMax),
      scalar("skillNejiHeartInterval", &SM::skillNejiHeartInterval, kIntMin,
             SM::SKILL_NEJI_HEART_INTERVAL_MAX),
      scalar("worldHeartNum", &SM::worldHeartNum, 0, SM::WORLD_HEART_NUM_MAX),
      scalar("worldHeartInterval", &SM::worldHeartInterval, kIntMin, SM::WORLD_HEART_INTERVAL_MAX,
             SM::WORLD_HEART_INTERVAL_MAX),
      scalar("worldNejiNum", &SM::worldNejiNum, 0, SM::WORLD_NEJI_NUM_MAX),
      scalar("worldNejiInterval", &SM::worldNejiInterval, kIntMin, SM::WORLD_NEJI_INTERVAL_MAX,
             SM::WORLD_NEJI_INTERVAL_MAX),
      scalar("moneyRewardInterval", &SM::moneyRewardInterval, kIntMin, SM::MONEY_REWARD_INTERVAL_MAX),
      scalar("heartRewardInterval", &SM::heartRewardInterval, kIntMin, SM::HEART_REWARD_INTERVAL_MAX),
      scalar("nejiRewardInterval", &SM::nejiRewardInterval, kIntMin, SM::NEJI_REWARD_INTERVAL_MAX),
      scalar("gachaNum", &SM::gachaNum, 0, SM::GACHA_NUM_MAX, SM::GACHA_NUM_MAX),
      scalar("gachaInterval", &SM::gachaInterval, kIntMin, SM::GACHA_INTERVAL_MAX),
      scalar("penguinMoneyFlg", &SM::penguinMoneyFlg, kIntMin, kIntMax),
      scalar("takaraBigSmallFlg", &SM::takaraBigSmallFlg, 0, 1),
      scalar("nejiBinNeji", &SM::nejiBinNeji, 0, kIntMax),
      scalar("ojamaKaihouLevel", &SM::ojamaKaihouLevel, 0, 6),
      // Unknown bits are dropped when the state is mended.
      scalar("tutorialFlg", &SM::tutorialFlg, kIntMin, kIntMax),
      scalar("skipNum", &SM::skipNum, 0, kIntMax),
      list("logSkips", &SM::logSkips, kIntMin, kIntMax, nullptr),
      scalar("logEventNames", &SM::logEventNames, 0, 0),
      scalar("logEventLevels", &SM::logEventLevels, 0, 0),
      scalar("rewardKayakuKaifukuLog", &SM::rewardKayakuKaifukuLog, 0, kIntMax),
      scalar("rewardHouchiBonusLog", &SM::rewardHouchiBonusLog, 0, kIntMax),
      scalar("rewardSkillChargeLog", &SM::rewardSkillChargeLog, 0, kIntMax),
      scalar("rewardTicketGetLog", &SM::rewardTicketGetLog, 0, kIntMax),
      scalar("rewardMoneyRewardLog", &SM::rewardMoneyRewardLog, 0, kIntMax),
      scalar("rewardHeartRewardLog", &SM::rewardHeartRewardLog, 0, kIntMax),
      scalar("rewardNejiRewardLog", &SM::rewardNejiRewardLog, 0, kIntMax),
      scalar("rewardMasRewardLog", &SM::rewardMasRewardLog, 0, kIntMax),
      scalar("penguinBankMasRewardLog", &SM::penguinBankMasRewardLog, 0, kIntMax),
      scalar("rewardDice3HasshaLog", &SM::rewardDice3HasshaLog, 0, kIntMax),
  };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep
// references and iterators into it.
const std::vector<Key>& StatusSaveKeys::all() {
  static const std::vector<Key> keys = makeKeys();
  return keys;
}

// The inverse of loadKey, so the kinds written here must be ones the loader can read back. Integer
// lists are stored as one text, while text lists keep their entries separate.
SaveValue StatusSaveKeys::valueOf(const StatusManager& state, const Key& key) {
  return std::visit(
      [&state](auto field) -> SaveValue {
        using T = std::decay_t<decltype(state.*field)>;
        // The heading is stored as a plain int32_t, the kind that loadKey reads before casting it
        // back.
        if constexpr (std::is_same_v<T, SM::TrainHoukou>)
          return static_cast<int32_t>(state.*field);
        else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
          return MyUtil::ListToString(state.*field);
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
          return SaveList<std::string>(state.*field);
        else
          return state.*field;
      },
      key.field);
}

// The cell must agree with the new-game "trainPlaceX" and "trainPlaceY" above and with the start
// cell in mendTrain; otherwise the train would start on a cell whose rail is not the one opened.
int32_t StatusSaveKeys::startRailIndex(const Pro& pro) {
  constexpr int32_t kStartX = 7;
  constexpr int32_t kStartY = 95;
  // The grid is indexed by row first, then column. With 95 rows the last index is 94, so row 95
  // does not exist and the result is 0, for which newRails opens nothing.
  if (pro.mapDatas.size() <= kStartY || pro.mapDatas[kStartY].size() <= kStartX) return 0;
  return pro.mapDatas[kStartY][kStartX].railIndex();
}
