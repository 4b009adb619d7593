#include <gtest/gtest.h>

#include "RenderedWorld.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using testing_render::RenderedWorld;

namespace {

constexpr float kFrame = 1.0f / 60;

ParticleSystem* makeSystem(World& world, const ParticleSettings& settings, glm::vec3 position = {0, 0, 0}) {
  // Set up while inactive, as a scene layout does, so that the settings apply from the start.
  GameObject* g = world.createObject("particles");
  g->setActive(false);
  g->transform().setPosition(position);
  ParticleSystem* p = g->addComponent<ParticleSystem>();
  p->settings() = settings;
  g->setActive(true);
  return p;
}

void run(World& world, int frames) {
  for (int i = 0; i < frames; ++i)
    world.frame(kFrame);
}

}  // namespace

TEST(ParticleSystem, EmitsAtItsRateAndBurstsAndRetiresParticlesAtTheEndOfLife) {
  World world;
  ParticleSettings s;
  s.rate = 30;
  s.bursts = {{0, 5}, {0.5f, 7}};
  s.lifetimeMin = s.lifetimeMax = 0.75f;
  ParticleSystem* p = makeSystem(world, s);
  EXPECT_TRUE(p->isPlaying());
  run(world, 1);
  EXPECT_EQ(p->particleCount(), 5u);  // the burst at 0; half a particle of rate carried over
  run(world, 29);                     // to 0.5 s
  EXPECT_EQ(p->particleCount(), 5u + 7u + 15u);
  run(world, 30);  // to 1 s: the first burst and the rate's first quarter second have lived out 0.75 s
  EXPECT_EQ(p->particleCount(), 7u + 23u);
}

TEST(ParticleSystem, PlayStopAndCyclesThatDoNotLoop) {
  World world;
  ParticleSettings s;
  s.playOnEnable = false;
  s.looping = false;
  s.duration = 0.5f;
  s.rate = 60;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  ParticleSystem* p = makeSystem(world, s);
  run(world, 5);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0u);
  p->play();
  run(world, 10);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(p->isEmitting());
  EXPECT_EQ(p->particleCount(), 10u);
  run(world, 21);  // past the cycle's end: no more particles, the last ones still alive
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying());
  EXPECT_GT(p->particleCount(), 0u);
  run(world, 31);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 0u);

  p->settings().looping = true;
  p->play();
  run(world, 6);
  p->stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->particleCount(), 6u);  // left to live out
  run(world, 40);
  EXPECT_EQ(p->particleCount(), 0u);
  p->play();
  run(world, 6);
  p->stop(true);
  EXPECT_EQ(p->particleCount(), 0u);
  // Deactivating the object clears it; activating plays again when it plays on enable.
  p->settings().playOnEnable = true;
  p->gameObject().setActive(false);
  EXPECT_FALSE(p->isPlaying());
  p->gameObject().setActive(true);
  EXPECT_TRUE(p->isPlaying());
}

TEST(ParticleSystem, MovesByVelocityAndGravityScaledWithTheTransform) {
  World world;
  ParticleSettings s;
  s.rate = 0;
  s.bursts = {{0, 1}};
  s.coneAngle = 0;  // straight up the local y axis
  s.speedMin = s.speedMax = 6;
  s.gravity = 12;
  s.sizeMin = s.sizeMax = 0.5f;
  s.sizeAtEnd = 3;
  s.lifetimeMin = s.lifetimeMax = 2;
  ParticleSystem* p = makeSystem(world, s, {10, 0, 0});
  p->transform().setLocalScale(2.0f);
  run(world, 1);
  run(world, 30);  // 0.5 s of flight: up 6·0.5 − 12·0.5²/2 = 1.5 (steps of 1/60 give a little less)
  const ParticleSystem::Particle& q = p->particles().at(0);
  const glm::vec3 world0 = p->worldPosition(q);
  EXPECT_NEAR(world0.x, 10, 1e-4f);
  EXPECT_NEAR(world0.y, 2 * 1.5f, 0.1f);  // twice that at scale 2
  EXPECT_NEAR(p->worldSize(q), 2 * 0.5f * (1 + 2 * 0.25f), 1e-3f);
  // Turned upside down, a local system still falls down the world.
  p->transform().setLocalEulerAngles({180, 0, 0});
  const float before = p->worldPosition(q).y;
  run(world, 30);
  EXPECT_NEAR(p->worldPosition(p->particles().at(0)).y, before - 2 * 1.5f, 0.1f);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereMade) {
  World world;
  ParticleSettings s;
  s.rate = 0;
  s.bursts = {{0, 3}};
  s.speedMin = s.speedMax = 0;
  s.worldSpace = true;
  ParticleSystem* p = makeSystem(world, s, {1, 2, 3});
  run(world, 1);
  p->transform().setPosition({50, 0, 0});
  run(world, 5);
  for (const auto& q : p->particles())
    EXPECT_NEAR(glm::length(p->worldPosition(q) - glm::vec3(1, 2, 3)), 0, 1e-4f);
}

TEST(ParticleSystem, RunsTheSameForTheSameSeed) {
  auto trace = [](std::uint64_t seed) {
    World world;
    world.random().seed(seed);
    ParticleSettings s;
    s.rate = 40;
    s.coneAngle = 60;
    s.speedMin = 1;
    s.speedMax = 4;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.5f;
    ParticleSystem* p = makeSystem(world, s);
    run(world, 45);
    std::vector<float> out;
    for (const auto& q : p->particles())
      out.insert(out.end(), {q.position.x, q.position.y, q.position.z, q.lifetime});
    return out;
  };
  EXPECT_EQ(trace(7), trace(7));
  EXPECT_NE(trace(7), trace(8));
}

TEST(ParticleSystem, DrawsCameraFacingSquaresInItsColourUnlessHidden) {
  RenderedWorld r;
  ASSERT_TRUE(r.opened);
  r.camera({0, 0, -10}, {0, 0, 0});
  ParticleSettings s;
  s.rate = 0;
  s.bursts = {{0, 1}};
  s.speedMin = s.speedMax = 0;
  s.sizeMin = s.sizeMax = 2;
  s.colorOverLife = {{{0, Color(1, 0.5f, 0)}, {1, Color(0, 0, 1)}}};
  s.lifetimeMin = s.lifetimeMax = 10;
  ParticleSystem* p = makeSystem(r.world, s);
  p->material().color = Color(1, 1, 1, 1);
  Bitmap shot = r.shot();
  EXPECT_EQ(r.stats().particles, 1);
  EXPECT_TRUE(testing_render::colorNear(shot.at(160, 280), Color(1, 0.5f, 0), 0.03f));
  // The square is 2 wide at depth 10: 2 / (2·10·tan 30°·320/560) of the width.
  const int halfWidth =
      static_cast<int>(320 * 0.5f * 2 / (2 * 10 * std::tan(glm::radians(30.0f)) * 320 / 560));
  EXPECT_TRUE(testing_render::colorNear(shot.at(160 + halfWidth - 2, 280), Color(1, 0.5f, 0), 0.03f));
  EXPECT_TRUE(testing_render::colorNear(shot.at(160 + halfWidth + 2, 280), Color(0, 0, 0)));
  p->setVisible(false);
  shot = r.shot();
  EXPECT_EQ(r.stats().particles, 0);
  EXPECT_EQ(p->particleCount(), 1u);
  EXPECT_TRUE(testing_render::colorNear(shot.at(160, 280), Color(0, 0, 0)));
}
