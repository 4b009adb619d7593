#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/vcam/Framing.h"

namespace engine {

/// The body stage of a virtual camera: keeps the follow target at a screen point, at a distance
/// along the camera's facing, by moving the camera; the rotation is left alone, so turning the
/// camera swings it around the target.
class BodyFraming {
 public:
  ScreenZones zones;
  /// World units from the camera to the target along the camera's forward axis.
  float cameraDistance = 10;
  /// Seconds to close 99 % of an error along the camera's x, y and z axes (0: at once).
  glm::vec3 damping{0.5f, 0.5f, 0.5f};

  /// The camera position that frames `target` this frame, from the current pose. `halfTan` holds
  /// the tangents of half the horizontal and vertical fields of view. `exact` ignores the zones and
  /// the damping and puts the target on the screen point.
  glm::vec3 solve(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& target,
                  glm::vec2 halfTan, float dt, bool exact) const;
};

}  // namespace engine
