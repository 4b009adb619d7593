#include "data/ItemData.h"

#include "data/TableCheck.h"

ItemData::ItemData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), name_(fields.at(1)), setsumei_(fields.at(2)) {}
