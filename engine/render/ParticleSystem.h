#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/MaterialHolder.h"

namespace engine {

/// A colour that changes over a particle's life: keys at life fractions 0..1, blended linearly.
struct ColorGradient {
  struct Key {
    float time = 0;
    Color color;
  };
  std::vector<Key> keys{{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 1)}};

  /// The colour at a life fraction; white without keys.
  Color evaluate(float t) const;
  /// From a colour to the same colour fully transparent.
  static ColorGradient fadeOut(Color c) { return {{{0, c}, {1, c.withAlpha(0)}}}; }
};

/// Particles made at once at a time (seconds) into each emission cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

/// How a particle system emits and moves its particles. Units are seconds and world units at scale
/// 1; sizes, speeds, the start radius and gravity are scaled by the object's world scale.
struct ParticleSettings {
  float duration = 5;        ///< seconds of one emission cycle
  bool looping = true;       ///< cycles repeat; otherwise emission ends after one
  bool playOnEnable = true;  ///< plays each time the object becomes active
  float rate = 10;           ///< particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  float lifetimeMin = 1, lifetimeMax = 1;
  float speedMin = 2, speedMax = 2;
  float sizeMin = 0.5f, sizeMax = 0.5f;  ///< side of the camera-facing square
  float sizeAtEnd = 1;                   ///< size factor reached at the end of life
  float gravity = 0;                     ///< downward (world -y) acceleration, units per second²
  float coneAngle = 25;                  ///< degrees around the local up axis that particles leave in
  float radius = 0;                      ///< particles start up to this far out along their direction
  bool worldSpace = false;  ///< particles stay where they were made instead of moving with the object
  ColorGradient colorOverLife;
};

/// Simple particles drawn as camera-facing squares in the 3-D view, coloured by the life gradient
/// times the material colour. Deterministic for a given seed of the world's random source.
class ParticleSystem : public MaterialHolder {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  /// One live particle; position and velocity in local or world space (ParticleSettings::worldSpace).
  struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
  };

  ParticleSystem() = default;
  /// A copy takes the settings, not the particles or the playing state.
  ParticleSystem(const ParticleSystem& other);

  const ParticleSettings& settings() const { return settings_; }
  ParticleSettings& settings() { return settings_; }

  /// Starts a new emission cycle; nothing when already playing. Live particles are kept.
  void play();
  /// Stops emitting; live particles fade out their lives unless `clear` removes them now.
  void stop(bool clear = false);
  /// Removes every live particle.
  void clear() { particles_.clear(); }
  /// From play() until stop(); a cycle that does not loop also ends once its last particle died.
  bool isPlaying() const { return playing_; }
  /// New particles are being made.
  bool isEmitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Hidden systems go on simulating but are not drawn.
  void setVisible(bool visible) { visible_ = visible; }
  bool visible() const { return visible_; }

  /// A particle's world position, world size and colour as drawn.
  glm::vec3 worldPosition(const Particle& p) const;
  float worldSize(const Particle& p) const;
  Color colorOf(const Particle& p) const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;

 private:
  void simulate(float dt);
  void emitDue(double from, double to);
  void emit(int count);
  float worldScale() const;

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  // Doubles keep the rate's count exact over long runs of frames.
  double cycleTime_ = 0;
  double rateCarry_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool freshCycle_ = false;  // bursts at time 0 are still due
  bool visible_ = true;
};

}  // namespace engine
