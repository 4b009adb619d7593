#include "board/world/DiceRoll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "board/world/Dice.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
// The turning ends a little before the slide does, so the die tips onto its face and stops.
constexpr float kTurnTime = DiceRoll::FLIGHT_TIME + DiceRoll::BOUNCE_TIME_1 + DiceRoll::BOUNCE_TIME_2 + 0.4f;

// A bounce of `duration` seconds: zero at both ends, highest in the middle.
float hop(float tau, float duration) {
  return 0.5f * DiceRoll::GRAVITY * tau * (duration - tau);
}

std::shared_ptr<const engine::AnimationClip> rollClip(int face) {
  auto clip =
      std::make_shared<engine::AnimationClip>("dice" + std::to_string(face), DiceRoll::length(), false);
  clip->procedure([face](engine::GameObject& root, float time) {
    if (Dice* d = root.getComponent<Dice>()) d->rollPose(face, time);
  });
  for (float t : DiceRoll::boundTimes())
    clip->event(t, "diceBound");
  return clip;
}

}  // namespace

glm::vec3 DiceRoll::faceNormal(int face) {
  switch (face) {
    case 2:
      return {0, 0, -1};
    case 3:
      return {1, 0, 0};
    case 4:
      return {-1, 0, 0};
    case 5:
      return {0, 0, 1};
    case 6:
      return {0, -1, 0};
    default:
      return kUp;
  }
}

glm::quat DiceRoll::restRotation(int face) const {
  const glm::vec3 flat(velocity.x, 0, velocity.z);
  const float yaw = glm::dot(flat, flat) > 0 ? std::atan2(flat.x, flat.z) : 0;
  const glm::vec3 n = faceNormal(face);
  // Face 6 turns over about the die's own x axis (glm would pick its own axis for a half turn).
  const glm::quat up =
      face == 6 ? glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0)) : glm::rotation(n, kUp);
  return glm::angleAxis(yaw, kUp) * up;
}

glm::quat DiceRoll::rotation(int face, float t) const {
  const float u = std::clamp(t / kTurnTime, 0.0f, 1.0f);
  const float angle = TURNS * glm::two_pi<float>() * (1 - u) * (1 - u);
  return glm::normalize(glm::angleAxis(angle, spinAxis) * restRotation(face));
}

glm::vec3 DiceRoll::position(int face, float t, float halfSize) const {
  const glm::vec3 flat(velocity.x, 0, velocity.z);
  const float speed = glm::length(flat);
  const glm::vec3 dir = speed > 0 ? flat / speed : glm::vec3(0, 0, 1);
  glm::vec3 p = start + dir * travel(t);
  p.y = floorY + support(rotation(face, t)) * halfSize + arc(t);
  return p;
}

float DiceRoll::support(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return std::fabs(m[0].y) + std::fabs(m[1].y) + std::fabs(m[2].y);
}

float DiceRoll::arc(float t) const {
  if (t < FLIGHT_TIME) {
    // From the muzzle's height down to the ground at FLIGHT_TIME, under gravity.
    const float a = start.y - floorY;
    const float b = (0.5f * GRAVITY * FLIGHT_TIME * FLIGHT_TIME - a) / FLIGHT_TIME;
    return std::max(a + b * t - 0.5f * GRAVITY * t * t, 0.0f);
  }
  float tau = t - FLIGHT_TIME;
  if (tau < BOUNCE_TIME_1) return hop(tau, BOUNCE_TIME_1);
  tau -= BOUNCE_TIME_1;
  if (tau < BOUNCE_TIME_2) return hop(tau, BOUNCE_TIME_2);
  return 0;
}

float DiceRoll::travel(float t) const {
  const float speed = glm::length(glm::vec3(velocity.x, 0, velocity.z));
  if (t < FLIGHT_TIME) return speed * t;
  // After the landing the die keeps part of its speed and slows evenly to a stop.
  const float rest = length() - FLIGHT_TIME;
  const float tau = std::min(t - FLIGHT_TIME, rest);
  const float v = SLIDE_SHARE * speed;
  return speed * FLIGHT_TIME + v * tau - 0.5f * (v / rest) * tau * tau;
}

std::shared_ptr<const engine::AnimatorController> DiceRoll::controller() {
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (int face = 1; face <= 6; ++face)
      c->addBool("dice" + std::to_string(face));
    for (int face = 1; face <= 6; ++face) {
      const std::string name = "dice" + std::to_string(face);
      c->addState(name, rollClip(face), {engine::Condition::isTrue(name)});
    }
    return c;
  }();
  return shared;
}
