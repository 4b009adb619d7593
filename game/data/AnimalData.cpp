/*
 * Builds an animal from its master row and looks up its effect value in a fixed table by kind and
 * level.
 */
#include "data/AnimalData.h"

#include "data/TableCheck.h"

AnimalData::AnimalData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))),
      name_(fields.at(1)),
      specType_(static_cast<SpecType>(TableCheck::wholeNumberOr0(fields.at(2)))) {}

float AnimalData::getSpec(int32_t level) const {
  static constexpr float kSpecs[5][3] = {
      {1.2f, 1.4f, 1.6f}, {600.0f, 1200.0f, 1800.0f}, {10.0f, 20.0f, 30.0f},
      {1.1f, 1.2f, 1.3f}, {10.0f, 20.0f, 30.0f},
  };
  const int32_t kind = static_cast<int32_t>(specType_);
  // Kinds and levels count from 1, table indices from 0: ChudanTimeMaxUp (2) at level 3 reads
  // kSpecs[1][2], 1800.
  if (kind < 1 || kind > 5 || level < 1 || level > 3) return 0.0f;
  return kSpecs[kind - 1][level - 1];
}
