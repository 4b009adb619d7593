#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TriangleList.h"

namespace engine {

class Camera;
class Light;
class Mesh;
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
    int skyRowsCovered = 0;  ///< rows of the view whose sky is left out: opaque triangles cover them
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
  /// A shown renderer's world pose or mesh changed (by its slot).
  void moved(std::size_t slot);
  /// A shown renderer's mesh changed (by its slot); moved() follows.
  void meshChanged(std::size_t slot);
  /// Fetches the memory of a shown renderer's slot, ahead of its removal.
  void fetchSlot(std::size_t slot) const;
  void add(ParticleSystem* system);
  void remove(ParticleSystem* system);

 private:
  struct Frame;
  /// A shown renderer's culling sphere, made anew only after it moved. One cache line each, so a
  /// slot fetched ahead of its turn is fetched whole.
  struct alignas(64) Shown {
    MeshRenderer* renderer = nullptr;  // nullptr: a hole left by a hidden one
    const Transform* transform = nullptr;  // the renderer's, kept at hand
    glm::vec3 centre{0};
    float radius = 0;
    // The mesh's own sphere, copied here: a moved renderer culled loose touches neither the
    // renderer nor its mesh.
    glm::vec3 meshCentre{0};
    float meshRadius = 0;
    bool hasTriangles = false;
    bool hasBounds = false;
    bool moved = true;
    bool settled = false;  // placed by its exact sphere at least once
  };
  /// What a renderer last added to the view, with what it was made from.
  struct Kept {
    bool valid = false;
    std::uint64_t view = 0;  // viewSerial_ it was made in
    const Mesh* mesh = nullptr;
    Color color;
    int triangles = 0;
    bool moving = false;  // it had moved when it was last drawn afresh
    TriangleList::Kept list;
  };
  /// Everything a drawn triangle's pixels and colours hang on besides its own object.
  struct ViewKey {
    glm::mat4 view{0};
    glm::vec2 halfTan{0}, size{0};
    float nearClip = 0, farClip = 0;
    glm::vec3 lightDirection{0};
    Color light, ambient, fogColor;
    bool fog = false;
    float fogStart = 0, fogEnd = 0;
    bool wholePixelCorners = false;
    bool operator==(const ViewKey&) const = default;
  };
  Frame makeFrame(const RenderSystem& render, const Camera& camera, glm::ivec2 size);
  /// The sky over the view, but for the rows `cover` says are covered (none without one).
  void drawSky(RenderSystem& render, const Camera* camera, glm::ivec2 size, const RowCover* cover);
  void drawMesh(std::size_t slot, const Frame& frame);
  void drawMeshAfresh(const MeshRenderer& renderer, const Frame& frame);
  void drawParticles(const ParticleSystem& system, const Frame& frame);
  void compactRenderers();
  void compactIfSparse();

  World& world_;
  RenderSystem* render_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  // In the order they were shown; a hidden one leaves a hole until the list is compacted.
  std::vector<Shown> renderers_;
  std::vector<Kept> kept_;  // beside renderers_, slot for slot
  // Beside renderers_: the viewSerial_ each was last found outside in while it stood still, 0 once it
  // moved (all ones for a hole). Most of a wide view's renderers are skipped on this alone, without
  // reading anything more of them.
  std::vector<std::uint64_t> outsideIn_;
  std::vector<std::uint32_t> candidates_;  // this frame's slots not skipped so
  std::size_t rendererHoles_ = 0;
  ViewKey lastView_;
  std::uint64_t viewSerial_ = 0;  // changes whenever lastView_ does
  std::vector<ParticleSystem*> particleSystems_;
  TriangleList triangles_;
  std::vector<glm::vec3> scratch_;  // one mesh's vertices in camera space
  std::vector<RenderSystem::Vertex> skyScratch_;
  Stats stats_;
};

}  // namespace engine
