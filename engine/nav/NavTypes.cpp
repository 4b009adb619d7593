/*
 * Measures a path corner by corner, with a fixed large distance when there is nothing to measure.
 */
#include "engine/nav/NavTypes.h"

namespace engine {

float NavPath::length() const {
  if (status == NavPathStatus::Invalid || corners.empty()) return kNavUnknownDistance;
  float sum = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    sum += glm::distance(corners[i - 1], corners[i]);
  return sum;
}

}  // namespace engine
