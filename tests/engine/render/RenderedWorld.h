#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLook.h"
#include "engine/render/WorldRenderer.h"

namespace testing_render {

/// The number of pixels where two pictures differ; a size mismatch fails the test and counts all.
inline int differingPixels(const engine::Bitmap& a, const engine::Bitmap& b) {
  EXPECT_EQ(a.width(), b.width());
  EXPECT_EQ(a.height(), b.height());
  if (a.pixels().size() != b.pixels().size())
    return static_cast<int>(std::max(a.pixels().size(), b.pixels().size()));
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i)
    if (a.pixels()[i] != b.pixels()[i]) ++differing;
  return differing;
}

/// A world drawn into a small portrait target (headless by default), with helpers to place things
/// and read pixels.
struct RenderedWorld {
  engine::World world;
  engine::RenderSystem& render;
  bool opened;

  /// Headless in software, or (`headless` false) in a window with the accelerated renderer where
  /// there is a display.
  explicit RenderedWorld(int width = 320, int height = 560, bool headless = true)
      : render(world.module<engine::RenderSystem>()), opened(render.open("test", width, height, headless)) {
    world.module<engine::SceneLook>().setSkybox(engine::Skybox::solid("black", engine::Color(0, 0, 0)));
  }

  engine::Camera* camera(glm::vec3 position, glm::vec3 euler, float fov = 60) {
    engine::GameObject* g = world.createObject("camera");
    g->transform().setPosition(position);
    g->transform().setLocalEulerAngles(euler);
    engine::Camera* c = g->addComponent<engine::Camera>();
    c->setFieldOfView(fov);
    return c;
  }
  /// A camera at `position` looking at `target`.
  engine::Camera* cameraLookingAt(glm::vec3 position, glm::vec3 target, float fov = 60) {
    engine::Camera* c = camera(position, {0, 0, 0}, fov);
    c->transform().lookAt(target);
    return c;
  }
  engine::Light* light(glm::vec3 euler, engine::Color color = engine::Color(1, 1, 1), float intensity = 1) {
    engine::GameObject* g = world.createObject("light");
    g->transform().setLocalEulerAngles(euler);
    engine::Light* l = g->addComponent<engine::Light>();
    l->setColor(color);
    l->setIntensity(intensity);
    return l;
  }
  engine::MeshRenderer* add(std::shared_ptr<const engine::Mesh> mesh, glm::vec3 position, engine::Color color,
                            const std::string& name = "object") {
    engine::GameObject* g = world.createObject(name);
    g->transform().setPosition(position);
    engine::MeshRenderer* r = g->addComponent<engine::MeshRenderer>();
    r->setMesh(std::move(mesh));
    r->material().color = color;
    return r;
  }
  engine::MeshRenderer* box(glm::vec3 position, engine::Color color, float size = 1) {
    return add(engine::meshes::box(glm::vec3(size)), position, color, "box");
  }

  /// Runs a frame and draws it; the pixels of the result.
  engine::Bitmap shot() {
    world.frame(1.0f / 60);
    render.render();
    return render.capture();
  }
  const engine::WorldRenderer::Stats& stats() { return world.module<engine::WorldRenderer>().stats(); }
  /// The pixel (y from the top) where the main camera shows a world point.
  glm::ivec2 pixelOf(glm::vec3 p) {
    const glm::vec3 s = engine::Camera::main(world)->worldToScreenPoint(p);
    return {static_cast<int>(s.x), static_cast<int>(static_cast<float>(world.screen().height) - s.y)};
  }
};

/// Draws `kept` twice, the second frame from what the first one kept, and checks both against a
/// world that `build` makes afresh.
template <class Build>
void expectKeptFramesMatchFresh(RenderedWorld& kept, const Build& build, const std::string& what) {
  const engine::Bitmap first = kept.shot(), second = kept.shot();
  RenderedWorld fresh;
  build(fresh);
  const engine::Bitmap expected = fresh.shot();
  EXPECT_TRUE(first.pixels() == expected.pixels()) << what;
  EXPECT_TRUE(second.pixels() == expected.pixels()) << what;
}

inline ::testing::AssertionResult colorNear(engine::Color actual, engine::Color expected,
                                            float tolerance = 0.02f) {
  const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                  std::abs(actual.g - expected.g) <= tolerance &&
                  std::abs(actual.b - expected.b) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
         << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace testing_render
