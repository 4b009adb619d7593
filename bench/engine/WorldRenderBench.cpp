#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLook.h"
#include "engine/render/WorldRenderer.h"

namespace {

constexpr int kBoxes = 3000;

/// A 640 × 1120 headless world with a light, fog, a ground plane and 3000 rail-like boxes; the
/// camera looks at the centre from 300 away at a 55 degree field of view (the widest zoom).
struct BoardScene {
  engine::World world;
  engine::RenderSystem& render = world.module<engine::RenderSystem>();
  bool opened = false;

  /// `dense`: the boxes fill a 42 × 72 block of cells seen from straight above; otherwise they lie
  /// along 30 tracks across a 1200 × 800 map seen at a pitch of 20.
  explicit BoardScene(bool dense) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    opened = render.open("bench", 640, 1120, true);
    engine::SceneLook& look = world.module<engine::SceneLook>();
    look.setSkybox({"sea", engine::Color(0.05f, 0.3f, 0.5f), engine::Color(0.1f, 0.63f, 0.75f),
                    engine::Color(0.02f, 0.1f, 0.2f)});
    look.setFogColor(engine::Color::rgb255(26, 161, 192));
    look.setFogRange(200, 2000);
    look.setFogEnabled(true);
    engine::GameObject* light = world.createObject("light");
    light->transform().setLocalEulerAngles({50, -30, 0});
    light->addComponent<engine::Light>()->setIntensity(1.1f);
    engine::GameObject* cam = world.createObject("camera");
    engine::Camera* camera = cam->addComponent<engine::Camera>();
    camera->setFieldOfView(55);
    cam->transform().setLocalEulerAngles({dense ? 80.0f : 20.0f, 0, 0});
    cam->transform().setPosition(-cam->transform().forward() * 300.0f);
    addGround(800);
    if (dense) {
      addBlock();
    } else {
      addTracks(800);
    }
  }

  void addTile(glm::vec3 p, const std::shared_ptr<const engine::Mesh>& mesh,
               const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* g = world.createObject("rail");
    g->transform().setPosition(p);
    auto* r = g->addComponent<engine::MeshRenderer>();
    r->setMesh(mesh);
    r->setSharedMaterial(material);
  }

  void addGround(float spread) {
    engine::GameObject* g = world.createObject("ground");
    auto* r = g->addComponent<engine::MeshRenderer>();
    r->setMesh(engine::meshes::plane({spread * 1.5f, spread}, 8));
    r->material().color = engine::Color(0.76f, 0.7f, 0.5f);
    r->material().drawOrder = -1;
  }

  static std::shared_ptr<engine::Material> railMaterial() {
    auto material = std::make_shared<engine::Material>();
    material->color = engine::Color(0.55f, 0.45f, 0.4f);
    return material;
  }

  // Fifteen tracks across and fifteen along; tiles of a 4-unit cell.
  void addTracks(float spread) {
    const auto tile = engine::meshes::box({3.6f, 0.6f, 3.6f});
    const auto material = railMaterial();
    const float width = spread * 1.5f, depth = spread;
    const int perLine = kBoxes / 30;
    for (int i = 0; i < kBoxes; ++i) {
      const int line = i / perLine, k = i % perLine;
      const float t = static_cast<float>(k) / perLine;
      addTile(line < 15 ? glm::vec3(-width / 2 + t * width, 0.3f, -depth / 2 + (line + 0.5f) * depth / 15)
                        : glm::vec3(-width / 2 + (line - 14.5f) * width / 15, 0.3f, -depth / 2 + t * depth),
              tile, material);
    }
  }

  // Every cell of a block that fills the screen.
  void addBlock() {
    const auto tile = engine::meshes::box({3.6f, 0.6f, 3.6f});
    const auto material = railMaterial();
    constexpr int kColumns = 42;
    for (int i = 0; i < kBoxes; ++i) {
      const float x = 4.0f * static_cast<float>(i % kColumns - kColumns / 2);
      const float z = 4.0f * static_cast<float>(i / kColumns - kBoxes / kColumns / 2);
      addTile({x, 0.3f, z}, tile, material);
    }
  }
};

void renderFrames(benchmark::State& state, bool dense) {
  BoardScene scene(dense);
  if (!scene.opened) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  scene.render.setWorldRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  scene.world.frame(1.0f / 60);
  scene.render.render();
  scene.render.present();
  // Drawn and presented: SDL queues the draw calls until the present.
  for (auto _ : state) {
    scene.render.render();
    scene.render.present();
    benchmark::ClobberMemory();
  }
  const auto& stats = scene.world.module<engine::WorldRenderer>().stats();
  state.counters["drawn"] = stats.renderersDrawn;
  state.counters["culled"] = stats.renderersCulled;
  state.counters["triangles"] = stats.triangles;
}

// The argument is the render scale in percent.
// The board map at the widest zoom of the board view, pitched 20: most boxes lie outside it.
void BM_RenderRailNetworkWidestZoom(benchmark::State& state) {
  renderFrames(state, false);
}
BENCHMARK(BM_RenderRailNetworkWidestZoom)->Arg(100)->Arg(80)->Arg(60)->Unit(benchmark::kMillisecond);

// Every box inside the view, seen from above: the worst case for the rasteriser and the sort.
void BM_RenderAllBoxesInView(benchmark::State& state) {
  renderFrames(state, true);
}
BENCHMARK(BM_RenderAllBoxesInView)->Arg(100)->Arg(80)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
