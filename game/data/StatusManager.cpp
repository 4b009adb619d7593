/*
 * Changes the player's state within fixed limits, pays income and runs down timers on two ticks,
 * and combines the effects of stations, animals and train parts. setTotalSpec stores the income
 * per second in spec and both ticks pay from that stored value, so it has to run again after
 * levels, ranks or items change. Animal and train-part levels live in items, offset by their
 * kind's base number, and the bonus getters read them afresh on each call.
 */
#include "data/StatusManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/MainEngine.h"
#include "data/Pro.h"
#include "data/TableCheck.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

using engine::Log;

namespace {

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 90 + 20 with a limit of 99
// gives 99.
int32_t clampedSum(int32_t value, int32_t num, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + num, lo, hi));
}

// The last index of a 1-based record range that every list involved can serve.
std::size_t lastServed(std::size_t wanted, std::initializer_list<std::size_t> sizes) {
  // A list of 15 serves indexes up to 14, so 20 wanted with sizes 21 and 15 gives 14. An empty
  // list gives 0, and loops starting at 1 then do not run.
  std::size_t last = wanted;
  for (std::size_t size : sizes)
    last = std::min(last, size == 0 ? 0 : size - 1);
  return last;
}

// Calls f(animal, level) for every befriended animal (level above 0) with effects of that kind.
template <class F>
void forEachAnimalOf(const std::vector<int32_t>& items, AnimalData::SpecType type, F f) {
  const Pro* pro = Pro::Instance();
  const std::size_t animals = lastServed(20, {pro->animalDatas.size()});
  for (std::size_t a = 1; a <= animals; ++a) {
    // Animal 3 keeps its level in item 153.
    const std::size_t itemNo = StatusManager::ANIMAL_ITEM_INDEX_ADD + a;
    const AnimalData* animal = pro->animalDatas[a].get();
    if (itemNo < items.size() && items[itemNo] > 0 && animal && animal->specType() == type)
      f(*animal, items[itemNo]);
  }
}

}  // namespace

void StatusManager::onCreate() {
  if (!keepOnlyInstance()) return;
  main = MainEngine::Instance();
  startRoutine(dataLoadCoroutine());
}

MySQL* StatusManager::saveStore() const {
  return main ? main->so : nullptr;
}

void StatusManager::addMoney(double num) {
  // std::clamp lets NaN through, and money would then stay NaN after each later addition.
  // Infinities need no test, as they clamp to a limit.
  if (std::isnan(num)) {
    Log::warning("addMoney: not a number; ignored");
    return;
  }
  money = std::clamp(money + num, 0.0, MONEY_MAX);
}

void StatusManager::addYokin(double num) {
  if (std::isnan(num)) {
    Log::warning("addYokin: not a number; ignored");
    return;
  }
  yokin = std::clamp(yokin + num, 0.0, MONEY_MAX);
}

void StatusManager::addKayaku(int32_t num) {
  kayaku = clampedSum(kayaku, num, 0, KAYAKU_MAX);
}

void StatusManager::addHeart(int32_t num) {
  heart = clampedSum(heart, num, 0, HEART_MAX);
}

void StatusManager::addNeji(int32_t num) {
  neji = clampedSum(neji, num, 0, NEJI_MAX);
}

void StatusManager::addItems(int32_t itemNo, int32_t num) {
  if (itemNo < 0 || static_cast<std::size_t>(itemNo) >= items.size()) {
    Log::error("addItems: no item ", itemNo);
    return;
  }
  items[itemNo] = clampedSum(items[itemNo], num, 0, ITEM_MAX);
}

void StatusManager::addMokuhyouTasseiJoukyous(int32_t mokuhyouNo, int32_t num) {
  if (mokuhyouNo < 0 || static_cast<std::size_t>(mokuhyouNo) >= mokuhyouTasseiJoukyous.size()) {
    Log::error("addMokuhyouTasseiJoukyous: no goal ", mokuhyouNo);
    return;
  }
  int32_t& progress = mokuhyouTasseiJoukyous[mokuhyouNo];
  // The floor is only that of the type, so a negative amount can take progress below 0.
  progress = clampedSum(progress, num, std::numeric_limits<int32_t>::min(), MOKUHYOU_NUM_MAX);
}

void StatusManager::addLog(const std::string& eventName, const std::string& eventLevel) {
  logSkips.push_back(skipNum);
  logEventNames.push_back(eventName);
  logEventLevels.push_back(eventLevel);
}

int32_t StatusManager::getStationKaihouNum() const {
  int32_t count = 0;
  for (std::size_t s = 1; s < stationLevels.size(); ++s)
    if (stationLevels[s] > 0) ++count;
  return count;
}

void StatusManager::stationListRangeUpdate() {
  const int32_t all = std::max<int32_t>(0, static_cast<int32_t>(stationLevels.size()) - 1);
  // Up to level 5 the count is read from an item's text: level 0 uses item 201, level 5 item 206.
  // If that item is absent or its text does not parse, the range falls back to all stations, not
  // counting entry 0.
  if (ojamaKaihouLevel > 5) {
    stationListRange = all;
    return;
  }
  const Pro* pro = Pro::Instance();
  const int32_t itemNo = OJAMA_ITEM_INDEX_ADD + 1 + ojamaKaihouLevel;
  int32_t count = 0;
  if (itemNo >= 0 && static_cast<std::size_t>(itemNo) < pro->itemDatas.size() && pro->itemDatas[itemNo] &&
      TableCheck::parseWholeNumber(pro->itemDatas[itemNo]->setsumei(), count)) {
    stationListRange = count;
    return;
  }
  Log::error("item ", itemNo, " holds no station count; the station list shows every station");
  stationListRange = all;
}

void StatusManager::renderQualityUpdate(engine::RenderSystem* pipeline) const {
  if (!pipeline) return;
  float scale = 0;
  switch (renderQuality) {
    case 0:
      scale = RENDER_QUALITY_HIGH;
      break;
    case 1:
      scale = RENDER_QUALITY_NORMAL;
      break;
    case 2:
      scale = RENDER_QUALITY_LOW;
      break;
    default:
      return;
  }
  pipeline->setWorldRenderScale(scale);
  Log::info("renderScale：", scale);
}

void StatusManager::zeroOneSecondUpdate() {
  // Skill 1 replaces the 1-second income: 3 x spec every 0.1 s, 30 x spec a second.
  if (skillSpecUpTime > 0) addMoney(spec * SKILL_SPEC_UP_BAIRITSU);
}

void StatusManager::oneSecondUpdate() {
  playTime = playTime < PLAY_TIME_MAX ? playTime + 1 : PLAY_TIME_MAX;
  // Goal 8 is set to whole minutes rather than added to: 125 seconds give 2.
  if (mokuhyouTasseiJoukyous.size() > 8)
    mokuhyouTasseiJoukyous[8] = std::min(playTime / 60, MOKUHYOU_NUM_MAX);
  // Tested before the countdown: the tick in which skill 1 ends still pays nothing here.
  if (skillSpecUpTime <= 0) addMoney(spec);
  // The timer runs down whatever the stock, but gunpowder is added only when time is up and none
  // is left; a stock of 1 gets nothing.
  if (kayakuInterval > 0) --kayakuInterval;
  // The timer is not restarted here: the dice code does that.
  if (kayakuInterval <= 0 && kayaku <= 0) addKayaku(KAYAKU_KAIFUKU_NUM);
  // Comes after the income test above, which needs skill 1's time from before this tick. Timers
  // already negative are left as they are.
  for (int32_t* timer : {&skillSpecUpTime, &skillMoneyGetTime, &skillNejiHeartTime, &skillSpecUpInterval,
                         &skillMoneyGetInterval, &skillNejiHeartInterval, &worldHeartInterval,
                         &worldNejiInterval, &moneyRewardInterval, &heartRewardInterval, &nejiRewardInterval})
    if (*timer > 0) --*timer;
  if (gachaInterval > 0) --gachaInterval;
  // Refills only from empty: with 1 draw left, nothing is added when the timer runs out.
  if (gachaInterval <= 0 && gachaNum <= 0) gachaNum = GACHA_NUM_MAX;
}

void StatusManager::setTotalSpec() {
  const Pro* pro = Pro::Instance();
  double base = 0;
  // The three lists are indexed together, so the shortest one sets the end.
  const std::size_t last =
      lastServed(20, {stationLevels.size(), stationRanks.size(), pro->stationDatas.size()});
  for (std::size_t s = 1; s <= last; ++s)
    if (stationLevels[s] > 0 && pro->stationDatas[s])
      base += pro->stationDatas[s]->getSpec(stationLevels[s], stationRanks[s]);
  // Must come before the product below, which would otherwise use the previous multiplier.
  setTotalSpecBairitsu();
  spec = base * specBairitsu;
  // Income is never negative or undefined, whatever the tables hold.
  if (std::isnan(spec) || spec < 0) {
    Log::error("income per second ", spec, " is not usable; set to 0");
    spec = 0;
  } else if (spec > MONEY_MAX) {
    spec = MONEY_MAX;
  }
}

void StatusManager::setTotalSpecBairitsu() {
  const Pro* pro = Pro::Instance();
  // Effects multiply, so 2 and 1.5 give 3; with no effects the multiplier stays 1.
  double m = 1.0;
  forEachAnimalOf(items, AnimalData::SpecType::SeisanryouUp, [&m](const AnimalData& animal, int32_t level) {
    m *= static_cast<double>(animal.getSpec(level));
  });
  const std::size_t parts = lastServed(20, {pro->trainPartsDatas.size()});
  for (std::size_t p = 1; p <= parts; ++p) {
    const std::size_t itemNo = TRAIN_PARTS_ITEM_INDEX_ADD + p;
    // Unlike an animal's, a part's level is not tested here, so getSpec is asked even for level 0.
    if (pro->trainPartsDatas[p] && itemNo < items.size())
      m *= pro->trainPartsDatas[p]->getSpec(items[itemNo]);
  }
  specBairitsu = m;
}

// The sum of the truncated effect values of befriended animals of one kind (each at least 0).
int32_t StatusManager::animalSum(int32_t specType) const {
  int64_t sum = 0;
  forEachAnimalOf(
      items, static_cast<AnimalData::SpecType>(specType), [&sum](const AnimalData& animal, int32_t level) {
        const double value = animal.getSpec(level);
        // NaN fails this test too. The cap keeps the cast within range, and fractions are dropped
        // per animal: 1.9 and 1.9 add 2, not 3.
        if (value > 0)
          sum += static_cast<int64_t>(std::min<double>(value, std::numeric_limits<int32_t>::max()));
      });
  // Stopping at half the int32_t range leaves room for the base the callers add, such as 10800.
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max() / 2));
}

int32_t StatusManager::getChudanTimeMax() const {
  return CHUDAN_TIME_MAX_INIT + animalSum(static_cast<int32_t>(AnimalData::SpecType::ChudanTimeMaxUp));
}

int32_t StatusManager::getSkillSpecUpTimeMax() const {
  return SKILL_SPEC_UP_TIME_MAX + animalSum(static_cast<int32_t>(AnimalData::SpecType::Skill1SpecUp));
}

int32_t StatusManager::getSkillMoneyGetTimeMax() const {
  return SKILL_MONEY_GET_TIME_MAX;
}

int32_t StatusManager::getSkillNejiHeartTimeMax() const {
  return SKILL_NEJI_HEART_TIME_MAX + animalSum(static_cast<int32_t>(AnimalData::SpecType::Skill3SpecUp));
}

float StatusManager::getSkillMoneyGetSpec() const {
  // Starting at 1 leaves the payment unchanged when no such animal is befriended.
  float product = 1.0f;
  forEachAnimalOf(items, AnimalData::SpecType::Skill2SpecUp,
                  [&product](const AnimalData& animal, int32_t level) { product *= animal.getSpec(level); });
  return product;
}

double StatusManager::pow(double value, int32_t n) {
  // Nothing is clamped here, so a product too large for a double becomes infinity.
  double result = 1;
  for (int32_t i = 0; i < n; ++i)
    result *= value;
  return result;
}
