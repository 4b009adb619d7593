#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Where a camera is and what it sees: world position, world rotation, vertical field of view.
struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
};

/// A point on screen and the zones around it, as fractions of the screen from the top-left
/// (x 0 left .. 1 right, y 0 top .. 1 bottom; (0.5, 0.5) is the centre). A target inside the dead
/// zone leaves the camera alone; outside it the camera corrects (with damping) towards the dead
/// zone's edge, and never lets the target leave the soft zone. A soft zone no larger than the dead
/// zone holds the target at the dead zone's edge; zones of 0 lock it on the point.
struct ScreenZones {
  float screenX = 0.5f;
  float screenY = 0.5f;
  float deadZoneWidth = 0;
  float deadZoneHeight = 0;
  float softZoneWidth = 0.8f;
  float softZoneHeight = 0.8f;
};

/// The share of an error to correct in a frame of dt seconds when `damping` seconds close 99 % of
/// it; 1 (no damping) for a damping of 0 or less.
inline float dampingShare(float damping, float dt) {
  if (damping <= 0) return 1;
  if (dt <= 0) return 0;
  return 1.0f - std::pow(0.01f, dt / damping);
}

}  // namespace engine
