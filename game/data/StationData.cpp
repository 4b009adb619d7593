/*
 * Parses a station's row once into two tables of 99 numbers, then works out income and level-up
 * prices from them by linear interpolation. extended supplies the entries past the end, so high
 * levels need no special case in either calculation.
 */
#include "data/StationData.h"

#include "data/StatusManager.h"
#include "data/TableCheck.h"

namespace {

// Entry j of a 99-entry table, continued past entry 98 by its last step. Below 0 (levels under
// -9, which no station has) it stays at entry 0 rather than reading outside the table.
double extended(const std::vector<double>& t, int32_t j) {
  if (j < 0) return t[0];
  if (j <= 98) return t[j];
  return t[98] + (j - 98) * (t[98] - t[97]);
}

}  // namespace

StationData::StationData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), name_(fields.at(1)), penguinName_(fields.at(2)) {
  for (std::size_t c = 3; c <= 101; ++c)
    lvupPrice_.push_back(TableCheck::numberOr0(fields.at(c)));
  for (std::size_t c = 102; c <= 200; ++c)
    spec_.push_back(TableCheck::numberOr0(fields.at(c)));
}

double StationData::getSpec(int32_t level, int32_t rank) const {
  // Level 25 gives k = 2 and r = 4: entry 2 plus four tenths of the step to entry 3.
  const int32_t m = level - 1;
  const int32_t k = m / 10;
  const int32_t r = m - 10 * k;
  const double sk = extended(spec_, k);
  double value = sk + ((extended(spec_, k + 1) - sk) / 10) * r;
  // Rank 3 multiplies twice, giving 2.25 times the income; rank 1 or below leaves it unchanged.
  for (int32_t i = 1; i < rank; ++i)
    value *= 1.5;
  return value;
}

double StationData::getLvupPrice(int32_t level) const {
  const StatusManager* status = StatusManager::InstanceIfAny();
  return getLvupPrice(level, status ? status->stationLvupx10SelectFlg : 0);
}

double StationData::getLvupPrice(int32_t level, int32_t stationLvupx10SelectFlg) const {
  if (level <= 0) return lvupPrice_[0];
  int32_t n = 0;
  switch (stationLvupx10SelectFlg) {
    case 0:
      n = 1;
      break;
    case 1:
      n = 5;
      break;
    case 2:
      n = 10;
      break;
    default:
      return 0;
  }
  double sum = 0;
  for (int32_t l = level; l < level + n; ++l) {
    // A batch of ten from level 995 therefore adds up only levels 995 to 998.
    if (l >= StatusManager::STATION_LV_MAX) continue;
    const int32_t m = l - 1;
    const int32_t k = m / 10;
    const int32_t r = m - 10 * k;
    // Prices sit one entry further on than incomes, because entry 0 is the unlock price.
    const double p1 = extended(lvupPrice_, k + 1);
    sum += p1 + ((extended(lvupPrice_, k + 2) - p1) / 10) * r;
  }
  return sum;
}
