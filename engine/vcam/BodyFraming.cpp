#include "engine/vcam/BodyFraming.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRestShare = 2e-6f;  // of the camera distance

/// The part of an offset beyond half a zone, keeping its sign.
float beyond(float offset, float halfZone) {
  const float excess = std::fabs(offset) - halfZone;
  return excess > 0 ? std::copysign(excess, offset) : 0.0f;
}

/// The move along one screen axis: the damped correction to the dead zone's edge, then whatever
/// more keeps the target inside the soft zone.
float lateralMove(float offset, float deadHalf, float softHalf, float share) {
  float move = beyond(offset, deadHalf) * share;
  const float limit = std::max(softHalf, deadHalf);
  const float rest = offset - move;
  if (std::fabs(rest) > limit) move = offset - std::copysign(limit, rest);
  return move;
}

}  // namespace

glm::vec3 BodyFraming::solve(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& target,
                             glm::vec2 halfTan, float dt, bool exact) const {
  const float distance = std::max(cameraDistance, 1e-3f);
  // The screen's size in world units at the camera distance.
  const glm::vec2 span = 2.0f * distance * halfTan;
  const glm::vec3 wanted((zones.screenX - 0.5f) * span.x, (0.5f - zones.screenY) * span.y, distance);
  const glm::vec3 offset = glm::inverse(rotation) * (target - position) - wanted;
  glm::vec3 move = offset;
  if (!exact) {
    const float deadX = 0.5f * zones.deadZoneWidth * span.x, deadY = 0.5f * zones.deadZoneHeight * span.y;
    // At rest what is left to correct is rounding noise, which would nudge the camera to and fro by
    // a last bit every frame (and with it the whole view): such a move is not made.
    const glm::vec3 left(beyond(offset.x, deadX), beyond(offset.y, deadY), offset.z);
    if (glm::dot(left, left) < kRestShare * kRestShare * distance * distance) return position;
    move.x = lateralMove(offset.x, deadX, 0.5f * zones.softZoneWidth * span.x, dampingShare(damping.x, dt));
    move.y = lateralMove(offset.y, deadY, 0.5f * zones.softZoneHeight * span.y, dampingShare(damping.y, dt));
    move.z = offset.z * dampingShare(damping.z, dt);
  }
  return position + rotation * move;
}

}  // namespace engine
