#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class AnimatorController;
}

/// The scripted tumble of a die that must come up one face: a throw along the launch velocity
/// that lands after FLIGHT_TIME, two smaller bounces and a slide to rest, while the die turns
/// about one axis into its resting pose with that face up. Everything is in world space. The die
/// is a cube whose face markers 1 to 6 point along faceNormal(1..6) in its own space; its lowest
/// corner or edge always touches the floor once it has landed.
struct DiceRoll {
  /// Seconds in the air, of the two bounces and of the slide.
  static constexpr float FLIGHT_TIME = 2.0f;
  static constexpr float BOUNCE_TIME_1 = 0.7f;
  static constexpr float BOUNCE_TIME_2 = 0.35f;
  static constexpr float SLIDE_TIME = 0.8f;
  /// Whole turns about the spin axis before the die rests.
  static constexpr float TURNS = 3.25f;
  /// The share of the landing speed kept along the ground after the first bounce.
  static constexpr float SLIDE_SHARE = 0.4f;
  static constexpr float GRAVITY = 9.81f;

  /// Where the die leaves the muzzle and its velocity there (world units per second).
  glm::vec3 start{0};
  glm::vec3 velocity{0, 0, 1};
  /// Unit axis the die turns about.
  glm::vec3 spinAxis{1, 0, 0};
  /// Height of the ground it lands on.
  float floorY = 0;

  /// Seconds from the launch until the die lies still.
  static float length() { return FLIGHT_TIME + BOUNCE_TIME_1 + BOUNCE_TIME_2 + SLIDE_TIME; }
  /// Seconds after the launch at which the die touches the ground.
  static std::array<float, 3> boundTimes() {
    return {FLIGHT_TIME, FLIGHT_TIME + BOUNCE_TIME_1, FLIGHT_TIME + BOUNCE_TIME_1 + BOUNCE_TIME_2};
  }
  /// The direction of face 1..6's marker in the die's own space (+y, -z, +x, -x, +z, -y: opposite
  /// faces add up to 7); +y for other numbers.
  static glm::vec3 faceNormal(int face);

  /// The resting rotation: `face` up, the die's forward along the throw.
  glm::quat restRotation(int face) const;
  /// Rotation and position `t` seconds after the launch (held after the end); `halfSize` is the
  /// die's current half extent.
  glm::quat rotation(int face, float t) const;
  glm::vec3 position(int face, float t, float halfSize) const;

  /// Shared by every die: the bool parameters "dice1" to "dice6", and one state per face playing
  /// that face's roll (its clip poses the die through Dice::rollPose and calls "diceBound" at
  /// every touch of the ground).
  static std::shared_ptr<const engine::AnimatorController> controller();

 private:
  /// The height of the die's centre above its lowest point, for a half extent of 1.
  static float support(const glm::quat& rotation);
  /// Height of the throw's arc above the resting height at time t.
  float arc(float t) const;
  /// Distance travelled along the ground at time t.
  float travel(float t) const;
};
