// Consistency of a loaded state beyond each key's own range: levels of animals and train parts,
// station ranks, the train's cell, skill times, tutorial bits and the play log.
#include "data/StatusManager.h"

#include <algorithm>

#include "data/Pro.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {

void mended(const char* what, const std::string& how) {
  Log::warning("セーブデータを補正しました: ", what, ": ", how);
}

// Lowers entries first..last of a list to at most max; the number changed.
int capEntries(std::vector<int32_t>& list, std::size_t first, std::size_t last, int32_t max) {
  int changed = 0;
  for (std::size_t i = first; i <= last && i < list.size(); ++i)
    if (list[i] > max) {
      list[i] = max;
      ++changed;
    }
  return changed;
}

}  // namespace

void StatusManager::mendLoadedState() {
  mendItemLevels();
  mendStations();
  mendTrain();
  mendTimers();
  if ((tutorialFlg & ~TUTORIAL_END_ALL) != 0) {
    mended("tutorialFlg", "unknown bits dropped from " + std::to_string(tutorialFlg));
    tutorialFlg &= TUTORIAL_END_ALL;
  }
  // A save is loaded only once its opening is over; an unreadable value must not make the next
  // start throw the save away.
  if ((tutorialFlg & TUTORIAL_OPENING_END) == 0) {
    mended("tutorialFlg", "the save is kept, so its opening counts as over");
    tutorialFlg |= TUTORIAL_OPENING_END;
  }
  alignPlayLog();
}

// Levels beyond the last would read effect tables out of their range (and a part's multiplier
// grows with every level).
void StatusManager::mendItemLevels() {
  const int animals = capEntries(items, ANIMAL_ITEM_INDEX_ADD + 1, ANIMAL_ITEM_INDEX_ADD + 20, ANIMAL_LV_MAX);
  if (animals)
    mended("items", std::to_string(animals) + " animal levels lowered to " + std::to_string(ANIMAL_LV_MAX));
  const int parts = capEntries(items, TRAIN_PARTS_ITEM_INDEX_ADD + 1,
                               TRAIN_PARTS_ITEM_INDEX_ADD + TRAIN_PARTS_NUM, TRAIN_PARTS_LV_MAX);
  if (parts)
    mended("items",
           std::to_string(parts) + " train-part levels lowered to " + std::to_string(TRAIN_PARTS_LV_MAX));
}

// An unlocked station has at least rank 1.
void StatusManager::mendStations() {
  for (std::size_t s = 1; s < stationLevels.size() && s < stationRanks.size(); ++s)
    if (stationLevels[s] > 0 && stationRanks[s] < 1) {
      mended("stationRanks", "station " + std::to_string(s) + " is unlocked: rank 1");
      stationRanks[s] = 1;
    }
}

// The train must stand on a rail cell of the grid with a heading; otherwise it goes back to the
// start cell, heading down.
void StatusManager::mendTrain() {
  const Pro& pro = *Pro::Instance();
  const bool inGrid = trainPlaceY >= 0 && static_cast<std::size_t>(trainPlaceY) < pro.mapDatas.size() &&
                      trainPlaceX >= 0 &&
                      static_cast<std::size_t>(trainPlaceX) < pro.mapDatas[trainPlaceY].size();
  const bool onRail = inGrid && pro.mapDatas[trainPlaceY][trainPlaceX].railType() != 0;
  const auto houkou = static_cast<int32_t>(trainHoukou);
  if (onRail && houkou >= 1 && houkou <= 4) return;
  mended("trainPlaceX, trainPlaceY, trainHoukou",
         "(" + std::to_string(trainPlaceX) + ", " + std::to_string(trainPlaceY) + ") heading " +
             std::to_string(houkou) + " is no place for the train: back to the start cell");
  trainPlaceX = 7;
  trainPlaceY = 95;
  trainHoukou = TrainHoukou::Bottom;
}

void StatusManager::mendTimers() {
  const struct {
    const char* name;
    int32_t* time;
    int32_t max;
  } skills[] = {{"skillSpecUpTime", &skillSpecUpTime, getSkillSpecUpTimeMax()},
                {"skillMoneyGetTime", &skillMoneyGetTime, getSkillMoneyGetTimeMax()},
                {"skillNejiHeartTime", &skillNejiHeartTime, getSkillNejiHeartTimeMax()}};
  for (const auto& skill : skills)
    if (*skill.time > skill.max) {
      mended(skill.name, std::to_string(*skill.time) + " s lowered to " + std::to_string(skill.max) + " s");
      *skill.time = skill.max;
    }
}

// Entry i of the three play-log lists belongs to one event. The event names count the entries:
// an empty "logSkips" reads back as [0], and any other surplus or shortage is cut or padded.
void StatusManager::alignPlayLog() {
  const std::size_t n = std::max(logEventNames.size(), logEventLevels.size());
  if (logSkips.size() == n && logEventNames.size() == n && logEventLevels.size() == n) return;
  if (!(n == 0 && logSkips.size() == 1 && logSkips[0] == 0))
    mended("logSkips, logEventNames, logEventLevels",
           std::to_string(logSkips.size()) + ", " + std::to_string(logEventNames.size()) + ", " +
               std::to_string(logEventLevels.size()) + " entries aligned to " + std::to_string(n));
  logSkips.resize(n, 0);
  logEventNames.resize(n);
  logEventLevels.resize(n);
}
