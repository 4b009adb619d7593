#include "data/SaveMap.h"

#include <variant>

#include "data/MySQLUtility.h"

// A null equals nothing, as in the flush: writing one always counts as a change.
bool SaveMap::same(const SaveValue& a, const SaveValue& b) {
  return !std::holds_alternative<SaveNull>(a) && !std::holds_alternative<SaveNull>(b) &&
         MySQLUtility::ValueEquals(a, b);
}
