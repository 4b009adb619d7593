#include "data/TrainPartsData.h"

#include "data/TableCheck.h"

TrainPartsData::TrainPartsData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))),
      name_(fields.at(1)),
      setsumei_(fields.at(2)),
      kaigyouName_(fields.at(3)) {}

double TrainPartsData::getSpec(int32_t level) const {
  // Repeated multiplication, like the player state's power, so both give the same bits.
  double value = 1.0;
  for (int32_t i = 0; i < level; ++i)
    value *= 1.5;
  return value;
}
