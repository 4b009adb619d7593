/*
 * Turns a camera in place so that its target shows at a chosen screen point. AimFraming::solve
 * projects the target, picks the nearest point of the dead zone as the goal, and moves yaw and
 * pitch part of the way there according to the damping. It then checks the result against the soft
 * zone. AimFraming::placing does the inverse step, from a screen point to a rotation without roll.
 */
#include "engine/vcam/AimFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

/// Degrees in (-180, 180].
float signedDegrees(float d) {
  d = normalizeDegrees(d);
  return d > 180 ? d - 360 : d;
}

/// Where a camera-space direction shows on screen (fractions from the top-left).
glm::vec2 screenOf(const glm::vec3& local, glm::vec2 halfTan) {
  // Divides by depth, so local.z must be positive; solve checks that before each call. With
  // halfTan.x = 1, a target at x = 1, z = 2 shows at 0.75.
  return {0.5f + local.x / (2 * local.z * halfTan.x), 0.5f - local.y / (2 * local.z * halfTan.y)};
}

glm::vec2 clampTo(glm::vec2 p, const ScreenZones& z, float width, float height) {
  const float w = 0.5f * width, h = 0.5f * height;
  return {std::clamp(p.x, z.screenX - w, z.screenX + w), std::clamp(p.y, z.screenY - h, z.screenY + h)};
}

}  // namespace

glm::quat AimFraming::placing(const glm::vec3& position, const glm::vec3& target, glm::vec2 screen,
                              glm::vec2 halfTan, float pitchHint) {
  const glm::vec3 toTarget = target - position;
  if (glm::dot(toTarget, toTarget) < 1e-12f) return Transform::rotationOf({pitchHint, 0, 0});
  const glm::vec3 d = glm::normalize(toTarget);
  const glm::vec3 w =
      glm::normalize(glm::vec3((screen.x - 0.5f) * 2 * halfTan.x, (0.5f - screen.y) * 2 * halfTan.y, 1));
  // Pitching by p turns w's height into a·cos(p + phi); pick the p that gives the target's height.
  const float a = std::sqrt(w.y * w.y + w.z * w.z);
  const float phi = std::atan2(w.z, w.y);
  // The clamp covers heights that no pitch can reach, where acos would give NaN. For the screen
  // centre a = 1 and phi is 90 degrees; d.y = 0.5 gives a spread of 60, so the candidates are -30
  // and -150, and the second is dropped as upside down.
  const float spread = std::acos(std::clamp(d.y / a, -1.0f, 1.0f));
  const float hint = glm::radians(signedDegrees(pitchHint));
  float pitch = 0;
  bool found = false;
  for (float candidate : {spread - phi, -spread - phi}) {
    const float p = glm::radians(signedDegrees(glm::degrees(candidate)));
    if (std::fabs(p) > glm::half_pi<float>() + 1e-4f) continue;  // upside down
    if (!found || std::fabs(p - hint) < std::fabs(pitch - hint)) pitch = p;
    found = true;
  }
  const glm::vec3 u(w.x, w.y * std::cos(pitch) - w.z * std::sin(pitch),
                    w.y * std::sin(pitch) + w.z * std::cos(pitch));
  // Pitch has already settled the height, so yaw only has to turn the pitched direction u to the
  // target's heading.
  const float yaw = std::atan2(d.x, d.z) - std::atan2(u.x, u.z);
  return Transform::rotationOf({glm::degrees(pitch), glm::degrees(yaw), 0});
}

glm::quat AimFraming::solve(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& target,
                            glm::vec2 halfTan, float dt, bool exact) const {
  const glm::vec3 pitchYaw = Transform::eulerOf(rotation);
  const glm::vec2 point(zones.screenX, zones.screenY);
  const glm::vec3 local = glm::inverse(rotation) * (target - position);
  // A target beside or behind the camera has no usable screen position to damp from, so the camera
  // turns to it at once.
  if (exact || local.z <= 1e-4f) return placing(position, target, point, halfTan, pitchYaw.x);
  const glm::vec2 now = screenOf(local, halfTan);
  const glm::quat full = placing(
      position, target, clampTo(now, zones, zones.deadZoneWidth, zones.deadZoneHeight), halfTan, pitchYaw.x);
  const glm::vec3 goal = Transform::eulerOf(full);
  // The signed difference takes the short way round: from 10 to 350 degrees it turns by -20, not
  // 340.
  const float yaw = pitchYaw.y + signedDegrees(goal.y - pitchYaw.y) * dampingShare(damping.x, dt);
  const float pitch = pitchYaw.x + signedDegrees(goal.x - pitchYaw.x) * dampingShare(damping.y, dt);
  const glm::quat damped = Transform::rotationOf({pitch, yaw, 0});
  // Damping may lag, but never so far that the target leaves the soft zone.
  const glm::vec3 after = glm::inverse(damped) * (target - position);
  if (after.z <= 1e-4f) return full;
  const glm::vec2 seen = screenOf(after, halfTan);
  const float softW = std::max(zones.softZoneWidth, zones.deadZoneWidth);
  const float softH = std::max(zones.softZoneHeight, zones.deadZoneHeight);
  const glm::vec2 kept = clampTo(seen, zones, softW, softH);
  // Clamping leaves a point inside the zone unchanged, so exact equality means that no correction
  // is needed.
  if (kept == seen) return damped;
  return placing(position, target, kept, halfTan, pitch);
}

}  // namespace engine
