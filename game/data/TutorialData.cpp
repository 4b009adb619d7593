/*
 * Takes number and text from fields 0 and 1; at() throws on a shorter row.
 */
#include "data/TutorialData.h"

#include "data/TableCheck.h"

TutorialData::TutorialData(const std::vector<std::string>& fields)
    : index_(TableCheck::wholeNumberOr0(fields.at(0))), tutotialText_(fields.at(1)) {}
