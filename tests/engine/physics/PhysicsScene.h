#pragma once

// Builders shared by the physics tests: grounds, boxes and a fixed-step clock.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

/// Frames of exactly one fixed step (0.02 s).
inline void steps(engine::World& world, int count) {
  for (int i = 0; i < count; ++i)
    world.frame(world.time().fixedDeltaTime);
}

/// A static 40 × 1 × 40 box whose top face is at y = 0.
inline engine::GameObject* boxGround(engine::World& world, const std::string& name = "ground") {
  engine::GameObject* g = world.createObject(name);
  g->transform().setPosition({0, -0.5f, 0});
  g->addComponent<engine::BoxCollider>()->setSize({40, 1, 40});
  return g;
}

/// A static square of two triangles at y = 0, `half` units from the centre to each side.
inline engine::GameObject* meshGround(engine::World& world, float half = 20,
                                      const std::string& name = "seabed") {
  engine::GameObject* g = world.createObject(name);
  g->addComponent<engine::MeshCollider>()->setMesh(
      {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, {0, 1, 2, 0, 2, 3});
  return g;
}

/// A dynamic box of `size` and `mass` at `position`.
inline engine::Rigidbody* box(engine::World& world, const std::string& name, const glm::vec3& position,
                              const glm::vec3& size = glm::vec3(1), float mass = 1) {
  engine::GameObject* g = world.createObject(name);
  g->transform().setPosition(position);
  g->addComponent<engine::BoxCollider>()->setSize(size);
  auto* rb = g->addComponent<engine::Rigidbody>();
  rb->setMass(mass);
  return rb;
}

}  // namespace physics_test
