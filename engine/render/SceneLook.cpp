/*
 * Blends sky colours by elevation and fog by depth, both linear and clamped; setFogRange keeps the
 * divisor in fogAmount above zero.
 */
#include "engine/render/SceneLook.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

Color mix(Color a, Color b, float t) {
  return a + (b - a) * t;
}

}  // namespace

Color Skybox::colorAt(float elevationDegrees) const {
  const float t = std::clamp(elevationDegrees / 90.0f, -1.0f, 1.0f);
  // At -45 degrees t is -0.5, giving a colour halfway from horizon to bottom.
  return t >= 0 ? mix(horizon, top, t) : mix(horizon, bottom, -t);
}

void SceneLook::setFogRange(float start, float end) {
  // Negated comparisons refuse NaN too; the previous range then stays.
  if (!(start >= 0) || !(end > start)) {
    Log::error("fog range ", start, "..", end, " refused");
    return;
  }
  fogStart_ = start;
  fogEnd_ = end;
}

float SceneLook::fogAmount(float depth) const {
  if (!fog_) return 0;
  return std::clamp((depth - fogStart_) / (fogEnd_ - fogStart_), 0.0f, 1.0f);
}

}  // namespace engine
