/*
 * Simulates particles and works out their place, size and colour for drawing. Each late update
 * ages and moves the live particles, drops the expired ones, then turns the elapsed part of the
 * emission cycle into a count from bursts and rate, which emit spawns up to the particle limit.
 * playing_ outlasts emitting_ when a cycle does not loop, until the last particle has died. Local
 * particles get the object's transform when their position is read, world-space ones once, when
 * they are made.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

Color ColorGradient::evaluate(float t) const {
  if (keys.empty()) return Color();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // The first key at or after t ends the segment, so keys must be in rising time order. Between
    // keys at 0 and 1, t = 0.25 blends a quarter of the way.
    if (t <= b.time) {
      const float span = b.time - a.time;
      const float k = span > 0 ? (t - a.time) / span : 1.0f;
      return a.color + (b.color - a.color) * k;
    }
  }
  return keys.back().color;
}

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : MaterialHolder(other), settings_(other.settings_), visible_(other.visible_) {}

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  freshCycle_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  emitting_ = false;
  if (clearParticles) clear();
}

float ParticleSystem::worldScale() const {
  const glm::vec3 s = glm::abs(transform().lossyScale());
  return std::max({s.x, s.y, s.z});
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
  return settings_.worldSpace ? p.position : transform().transformPoint(p.position);
}

float ParticleSystem::worldSize(const Particle& p) const {
  const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  // With sizeAtEnd 0, a particle halfway through its life has factor 0.5.
  const float factor = 1.0f + (settings_.sizeAtEnd - 1.0f) * life;
  return p.size * factor * worldScale();
}

Color ParticleSystem::colorOf(const Particle& p) const {
  const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return settings_.colorOverLife.evaluate(life) * drawnMaterial().color;
}

void ParticleSystem::onEnable() {
  world().module<WorldRenderer>().add(this);
  if (settings_.playOnEnable) play();
}

void ParticleSystem::onDisable() {
  if (auto* r = world().findModule<WorldRenderer>()) r->remove(this);
  // An inactive system keeps nothing in flight, as if it had never been shown.
  stop(true);
}

void ParticleSystem::onLateUpdate() {
  simulate(world().time().deltaTime);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  const float scale = settings_.worldSpace ? worldScale() : 1.0f;
  glm::vec3 gravity(0, -settings_.gravity * scale, 0);
  if (!settings_.worldSpace) {
    // Local particles are scaled by the transform when drawn; gravity keeps pointing down the world.
    gravity = glm::inverse(transform().rotation()) * gravity;
  }
  // The updated velocity already moves the particle in this step. Particles emitted further down
  // first move in the next one.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    // The lower limit lets the loop below end: a looping cycle of zero length would never use up
    // the elapsed time.
    const double duration = std::max(settings_.duration, 1e-3f);
    double from = cycleTime_, to = cycleTime_ + dt;
    // A long step can finish several cycles. With duration 1, cycleTime_ 0.5 and dt 2, it emits
    // for 0.5 to 1, 0 to 1 and then 0 to 0.5.
    while (emitting_ && to >= duration) {
      emitDue(from, duration);
      if (!settings_.looping) emitting_ = false;
      from = 0;
      to -= duration;
      freshCycle_ = true;
    }
    if (emitting_) emitDue(from, to);
    cycleTime_ = to;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emitDue(double from, double to) {
  int count = 0;
  // The start of the interval is left out and its end included, so a burst on the border of two
  // steps fires once. A fresh cycle includes its start as well, or bursts at time 0 would be
  // missed.
  for (const ParticleBurst& b : settings_.bursts)
    if ((b.time > from || (freshCycle_ && b.time >= from)) && b.time <= to) count += std::max(0, b.count);
  freshCycle_ = false;
  // The fraction left over is carried on: at rate 10 and steps of 0.25 s, 2.5 makes two particles
  // now and 0.5 + 2.5 makes three next time.
  rateCarry_ += std::max(0.0f, settings_.rate) * (to - from);
  const double whole = std::floor(rateCarry_);
  rateCarry_ -= whole;
  emit(count + static_cast<int>(whole));
}

void ParticleSystem::emit(int count) {
  // Negative when maxParticles was lowered below the live count; nothing is emitted then until
  // enough particles have died.
  const auto room =
      static_cast<int>(std::max(0, settings_.maxParticles) - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  if (count <= 0) return;
  Random& random = world().random();
  const float cosMax = std::cos(glm::radians(std::clamp(settings_.coneAngle, 0.0f, 180.0f)));
  const float scale = settings_.worldSpace ? worldScale() : 1.0f;
  const glm::quat rotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at its axis. An angle of 0 gives cosine 1, straight up.
    const float cosT = random.range(std::min(cosMax, 1.0f), 1.0f);
    const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    const float phi = random.range(0.0f, glm::two_pi<float>());
    const glm::vec3 dir(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
    Particle p;
    p.position = dir * (settings_.radius * random.value());
    p.velocity = dir * random.range(settings_.speedMin, settings_.speedMax);
    p.lifetime = random.range(settings_.lifetimeMin, settings_.lifetimeMax);
    p.size = random.range(settings_.sizeMin, settings_.sizeMax);
    if (settings_.worldSpace) {
      p.position = transform().transformPoint(p.position);
      p.velocity = rotation * p.velocity * scale;
    }
    if (p.lifetime > 0) particles_.push_back(p);
  }
}

}  // namespace engine
