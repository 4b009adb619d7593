/*
 * Reads a goal's ten star targets from its master row and picks the one to aim for next.
 */
#include "data/MokuhyouData.h"

#include <algorithm>

#include "data/TableCheck.h"

MokuhyouData::MokuhyouData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), name_(fields.at(1)) {
  // Always adds ten targets, which getMokuhyou needs for a valid clamp range; a row with fewer
  // than 12 fields makes at() throw.
  for (std::size_t c = 2; c <= 11; ++c)
    mokuhyou_.push_back(TableCheck::wholeNumberOr0(fields.at(c)));
}

int32_t MokuhyouData::getMokuhyou(int32_t mokuhyouTasseiStarNum) const {
  const int32_t last = static_cast<int32_t>(mokuhyou_.size()) - 1;
  return mokuhyou_[std::clamp(mokuhyouTasseiStarNum, 0, last)];
}
