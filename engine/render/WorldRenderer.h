#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TriangleList.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderSystem;
class SceneLook;

/// The 3-D view of a world. Keeps the active cameras, lights, mesh renderers and particle systems
/// (they register themselves while enabled), and draws them into the render system's world target
/// before the canvases: the skybox, then every triangle of the renderers inside the main camera's
/// view, flat-shaded by the first light plus the ambient colour, fogged by depth, cut at the near
/// plane and sorted back to front. Also tells the script runner where 3-D objects show on screen.
class WorldRenderer : public WorldModule {
 public:
  explicit WorldRenderer(World& world);
  ~WorldRenderer() override;

  /// The highest-depth active camera (ties: the one created first), or nullptr.
  Camera* mainCamera() const;
  /// The light that shades the view: the first created active light, or nullptr.
  Light* mainLight() const;

  /// What the last frame drew.
  struct Stats {
    int renderersDrawn = 0;
    int renderersCulled = 0;  ///< outside the view, skipped whole
    int triangles = 0;        ///< after culling back faces and cutting at the near plane
    int particles = 0;
  };
  const Stats& stats() const { return stats_; }

  /// Draws the view into the render system's current world target (installed as its world drawer).
  void draw(RenderSystem& render);
  /// Where an object's centre (its mesh bounds' centre if it has a renderer) shows through the main
  /// camera, in pixels with y from the top; false when behind the camera or off screen.
  bool locate(const GameObject& object, glm::vec2& pixelTopDown) const;

  /// Called by the components as they are enabled and disabled.
  void add(Camera* camera);
  void remove(Camera* camera);
  void add(Light* light);
  void remove(Light* light);
  void add(MeshRenderer* renderer);
  void remove(MeshRenderer* renderer);
  void add(ParticleSystem* system);
  void remove(ParticleSystem* system);

 private:
  struct Frame;
  Frame makeFrame(const Camera& camera, glm::ivec2 size);
  void drawSky(RenderSystem& render, const Camera* camera, glm::ivec2 size);
  void drawMesh(const MeshRenderer& renderer, const Frame& frame);
  void drawParticles(const ParticleSystem& system, const Frame& frame);
  void compactRenderers();

  World& world_;
  RenderSystem* render_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  // In the order they were shown; a hidden one leaves a null until the list is compacted.
  std::vector<MeshRenderer*> renderers_;
  std::size_t rendererHoles_ = 0;
  std::vector<ParticleSystem*> particleSystems_;
  TriangleList triangles_;
  std::vector<glm::vec3> scratch_;  // one mesh's vertices in camera space
  std::vector<RenderSystem::Vertex> skyScratch_;
  Stats stats_;
};

}  // namespace engine
