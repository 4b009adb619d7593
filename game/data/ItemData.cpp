/*
 * Fills an item from its master row and reads a leading number out of its description on request.
 */
#include "data/ItemData.h"

#include <charconv>

#include "data/TableCheck.h"

ItemData::ItemData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), name_(fields.at(1)), setsumei_(fields.at(2)) {}

int32_t ItemData::setsumeiNumber() const {
  int32_t value = -1;
  // Parsing stops at the first non-digit, so "12a" gives 12; a number too large for int32_t sets
  // error and gives -1.
  const auto [end, error] = std::from_chars(setsumei_.data(), setsumei_.data() + setsumei_.size(), value);
  return error == std::errc() && end != setsumei_.data() ? value : -1;
}
