#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/vcam/Framing.h"

namespace engine {

/// The aim stage of a virtual camera: keeps the look-at target at a screen point by turning the
/// camera (yaw and pitch, no roll) where it stands.
class AimFraming {
 public:
  ScreenZones zones;
  /// Seconds to close 99 % of the yaw (x) and pitch (y) error (0: at once).
  glm::vec2 damping{0.5f, 0.5f};

  /// The camera rotation that frames `target` this frame from the current pose; see
  /// BodyFraming::solve for `halfTan` and `exact`.
  glm::quat solve(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& target,
                  glm::vec2 halfTan, float dt, bool exact) const;

  /// The rotation without roll, from `position`, that shows `target` at a screen point (fractions
  /// from the top-left), pitched as close to `pitchHint` degrees as allows.
  static glm::quat placing(const glm::vec3& position, const glm::vec3& target, glm::vec2 screen,
                           glm::vec2 halfTan, float pitchHint);
};

}  // namespace engine
