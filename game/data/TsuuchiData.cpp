/*
 * Fills the record from a row's first two fields; at() throws if either is absent.
 */
#include "data/TsuuchiData.h"

#include "data/TableCheck.h"

TsuuchiData::TsuuchiData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), tsuuchi_(fields.at(1)) {}
