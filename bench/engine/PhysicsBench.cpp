#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;

// A bumpy seabed of 160 × 160 units in 2-unit cells (12 800 triangles), four rocks near the
// landing spot, and dice of one unit that grow to scale 3 over their first 3 s of flight.
struct DiceScene {
  engine::World world;
  std::vector<Rigidbody*> dice;
  int frame = 0;

  explicit DiceScene(int count) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    const int n = 80;
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x)
        vertices.push_back(
            {(x - n / 2) * 2.0f, std::sin(x * 0.37f) * std::cos(z * 0.23f) * 1.5f, (z - n / 2) * 2.0f});
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        const std::uint32_t i = z * (n + 1) + x;
        indices.insert(indices.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
      }
    world.createObject("seabed")->addComponent<engine::MeshCollider>()->setMesh(vertices, indices);
    for (int r = 0; r < 4; ++r) {
      GameObject* rock = world.createObject("rock");
      rock->transform().setPosition({-12.0f + r * 8, 1, 24.0f + (r % 2) * 6});
      rock->transform().setEulerAngles({0, r * 35.0f, 0});
      rock->addComponent<engine::BoxCollider>()->setSize({4, 3, 4});
    }
    for (int i = 0; i < count; ++i) {
      GameObject* die = world.createObject("die");
      die->addComponent<engine::BoxCollider>()->setBounciness(0.3f);
      dice.push_back(die->addComponent<Rigidbody>());
    }
    launch();
  }

  void launch() {
    frame = 0;
    for (std::size_t i = 0; i < dice.size(); ++i) {
      Rigidbody* die = dice[i];
      die->setDrag(0);
      die->setAngularDrag(0);
      die->transform().setPosition({static_cast<float>(i) * 0.5f, 6, -10});
      die->transform().setLocalScale(0.0f);
      die->resetCenterOfMass();
      die->setVelocity(glm::vec3(0));
      die->applyImpulse(25.0f * glm::normalize(glm::vec3(0, 0.6f, 1)) + 5.0f * glm::vec3(1, 0, 0));
      die->applyTorqueImpulse(glm::vec3(37.0f - i * 20, -61.0f + i * 30, 12.0f + i * 11));
    }
  }

  // One frame of one fixed step, with the dice growing as the game's tween makes them.
  void step() {
    ++frame;
    for (Rigidbody* die : dice) {
      die->transform().setLocalScale(3.0f * std::min(frame / 150.0f, 1.0f));
      if (frame == 40) {
        die->setDrag(0.5f);
        die->setAngularDrag(0.2f);
      }
    }
    world.frame(world.time().fixedDeltaTime);
    if (frame == 500) launch();
  }
};

// Cost of one fixed step (and its frame) over whole throws: launch, growth, flight, bounces, rest.
void BM_DiceThrowStep(benchmark::State& state) {
  DiceScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state)
    scene.step();
}
BENCHMARK(BM_DiceThrowStep)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The same, only the first 2 s of each throw: dice in flight and bouncing, none asleep.
void BM_DiceInFlightStep(benchmark::State& state) {
  DiceScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.step();
    if (scene.frame == 100) scene.launch();
  }
}
BENCHMARK(BM_DiceInFlightStep)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
