#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One station's master row: number, name, its penguin's name, 99 level-up prices and 99 incomes.
/// Income entry k is the income per second at level 10k + 1; price entry 0 is the unlock price and
/// entry k >= 1 the price of one level at level 10(k - 1) + 1. Levels in between are interpolated
/// in tenths, and the tables go on past their end by their last step.
class StationData {
 public:
  /// From the fields of a "stationData" row (columns 0 to 200).
  explicit StationData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& penguinName() const { return penguinName_; }
  const std::vector<double>& lvupPrice() const { return lvupPrice_; }
  const std::vector<double>& spec() const { return spec_; }

  /// Income per second at a level and rank: ×1.5 for each rank above 1.
  double getSpec(int32_t level, int32_t rank) const;
  /// Price of the next level-up batch chosen in the player state (1, 5 or 10 levels); the unlock
  /// price at level 0 or below.
  double getLvupPrice(int32_t level) const;
  /// The same with the batch selector given: 0, 1, 2 for 1, 5, 10 levels; any other value costs 0.
  /// Levels from 999 on cost nothing.
  double getLvupPrice(int32_t level, int32_t stationLvupx10SelectFlg) const;

 private:
  int32_t index_ = 0;
  std::string name_;
  std::string penguinName_;
  std::vector<double> lvupPrice_;
  std::vector<double> spec_;
};
