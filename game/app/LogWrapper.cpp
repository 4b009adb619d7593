/*
 * Joins texts with separators only between them; no parts gives an empty string.
 */
#include "app/LogWrapper.h"

std::string LogWrapper::join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += " , ";
    out += parts[i];
  }
  return out;
}
