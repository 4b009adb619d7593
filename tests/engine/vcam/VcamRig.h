#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VcamSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace testing_vcam {

constexpr float kFrame = 1.0f / 60;

/// A world with a portrait screen, a main camera with a brain, and helpers to add virtual cameras.
struct VcamRig {
  engine::World world;
  engine::Camera* camera;
  engine::CameraBrain* brain;

  VcamRig() {
    world.screen() = {640, 1120};
    engine::GameObject* g = world.createObject("main camera");
    camera = g->addComponent<engine::Camera>();
    brain = g->addComponent<engine::CameraBrain>();
  }
  engine::VirtualCamera* vcam(int priority, glm::vec3 position = {0, 0, 0}, glm::vec3 euler = {0, 0, 0},
                              float fov = 60) {
    engine::GameObject* g = world.createObject("vcam");
    g->transform().setPosition(position);
    g->transform().setLocalEulerAngles(euler);
    engine::VirtualCamera* v = g->addComponent<engine::VirtualCamera>();
    v->setPriority(priority);
    v->setFieldOfView(fov);
    return v;
  }
  engine::GameObject* target(glm::vec3 position) {
    engine::GameObject* g = world.createObject("target");
    g->transform().setPosition(position);
    return g;
  }
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i)
      world.frame(kFrame);
  }
  /// Where the main camera shows a point: screen fractions from the top-left, and the depth.
  glm::vec3 framed(glm::vec3 p) const {
    const glm::vec3 v = camera->worldToViewportPoint(p);
    return {v.x, 1 - v.y, v.z};
  }
};

}  // namespace testing_vcam
