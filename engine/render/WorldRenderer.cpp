#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLook.h"
#include "engine/render/ScreenLocator.h"

namespace engine {
namespace {

constexpr int kSkyBandPixels = 8;
constexpr std::uint64_t kHole = ~std::uint64_t{0};  // outsideIn_ of a hole: never a view's serial

template <class T>
void addUnique(std::vector<T*>& list, T* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void removeItem(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

/// Asks for every cache line of an object, to be read soon.
template <class T>
void fetch(const T* object) {
  const char* bytes = reinterpret_cast<const char*>(object);
  for (std::size_t at = 0; at < sizeof(T); at += 64)
    __builtin_prefetch(bytes + at);
}

Color mixRgb(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}


Color shade(Color base, Color light) {
  return {std::min(1.0f, base.r * light.r), std::min(1.0f, base.g * light.g),
          std::min(1.0f, base.b * light.b), base.a};
}

}  // namespace

struct WorldRenderer::Frame {
  glm::mat4 view{1};  // world to camera space
  glm::vec2 halfTan{1, 1};
  glm::vec2 sideNorm{1, 1};  // the lengths of the side planes' normals (1, -halfTan)
  float nearClip = 0.3f;
  float farClip = 1000;
  glm::vec3 lightDirection{0, 0, 1};  // camera space, the way the light travels
  Color light{0, 0, 0, 1};            // colour times intensity; black without a light
  Color ambient{0, 0, 0, 1};
  const SceneLook* look = nullptr;

  /// Whether a camera-space sphere lies wholly outside the view frustum.
  bool outside(glm::vec3 c, float r) const {
    const auto beyond = [&](float tan, float norm, float lateral) { return (lateral - tan * c.z) / norm > r; };
    return c.z + r <= nearClip || c.z - r >= farClip || beyond(halfTan.x, sideNorm.x, c.x) ||
           beyond(halfTan.x, sideNorm.x, -c.x) || beyond(halfTan.y, sideNorm.y, c.y) ||
           beyond(halfTan.y, sideNorm.y, -c.y);
  }
};

WorldRenderer::WorldRenderer(World& world) : world_(world), render_(&world.module<RenderSystem>()) {
  render_->setWorldDrawer([this](RenderSystem& r) { draw(r); });
  ScreenLocator::install([](const World& w, const GameObject& object, glm::vec2& pixel) {
    const WorldRenderer* view = w.findModule<WorldRenderer>();
    return view && view->locate(object, pixel);
  });
}

// The render system was made first and is destroyed after this module.
WorldRenderer::~WorldRenderer() {
  render_->setWorldDrawer(nullptr);
  for (const Shown& s : renderers_)
    if (s.renderer) {
      s.renderer->transform().removeWatcher(s.renderer);
      s.renderer->slot_.index = MeshRenderer::Slot::kNone;
      s.renderer->slot_.view = nullptr;
    }
}

Camera* WorldRenderer::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (!best || c->depth() > best->depth() ||
        (c->depth() == best->depth() && c->gameObject().serial() < best->gameObject().serial()))
      best = c;
  }
  return best;
}

Light* WorldRenderer::mainLight() const {
  Light* first = nullptr;
  for (Light* l : lights_)
    if (!first || l->gameObject().serial() < first->gameObject().serial()) first = l;
  return first;
}

void WorldRenderer::add(Camera* c) {
  addUnique(cameras_, c);
}
void WorldRenderer::remove(Camera* c) {
  removeItem(cameras_, c);
}
void WorldRenderer::add(Light* l) {
  addUnique(lights_, l);
}
void WorldRenderer::remove(Light* l) {
  removeItem(lights_, l);
}
void WorldRenderer::add(MeshRenderer* r) {
  if (!r || r->slot_.index != MeshRenderer::Slot::kNone) return;
  compactIfSparse();
  r->slot_.index = renderers_.size();
  r->slot_.view = this;
  r->transform().addWatcher(r);
  renderers_.push_back({r, &r->transform()});
  meshChanged(r->slot_.index);
  kept_.emplace_back();
  outsideIn_.push_back(0);
}

void WorldRenderer::meshChanged(std::size_t slot) {
  if (slot >= renderers_.size() || !renderers_[slot].renderer) return;
  Shown& s = renderers_[slot];
  s.meshCentre = s.renderer->localCentre_;
  s.meshRadius = s.renderer->localRadius_;
  s.hasTriangles = s.renderer->hasTriangles_;
}

void WorldRenderer::remove(MeshRenderer* r) {
  if (!r || r->slot_.index >= renderers_.size() || renderers_[r->slot_.index].renderer != r) return;
  r->transform().removeWatcher(r);
  // A hole's kept triangles are never read again: they go when the list is compacted, which is
  // left to the next add or drawing, so that a teardown of many renderers moves none of the others.
  renderers_[r->slot_.index] = {};
  outsideIn_[r->slot_.index] = kHole;
  r->slot_.index = MeshRenderer::Slot::kNone;
  r->slot_.view = nullptr;
  ++rendererHoles_;
}

void WorldRenderer::fetchSlot(std::size_t slot) const {
  if (slot >= renderers_.size()) return;
  __builtin_prefetch(&renderers_[slot]);
  __builtin_prefetch(&outsideIn_[slot]);
}

void WorldRenderer::compactIfSparse() {
  // Compacting once the holes outnumber the renderers keeps a removal O(1) amortised.
  if (rendererHoles_ > 64 && rendererHoles_ * 2 > renderers_.size()) compactRenderers();
}

void WorldRenderer::moved(std::size_t slot) {
  if (slot >= renderers_.size() || !renderers_[slot].renderer) return;
  renderers_[slot].moved = true;
  outsideIn_[slot] = 0;
}

void WorldRenderer::compactRenderers() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    if (!renderers_[i].renderer) continue;
    renderers_[i].renderer->slot_.index = kept;
    if (kept != i) {
      renderers_[kept] = renderers_[i];
      kept_[kept] = std::move(kept_[i]);
      outsideIn_[kept] = outsideIn_[i];
    }
    ++kept;
  }
  renderers_.resize(kept);
  kept_.resize(kept);
  outsideIn_.resize(kept);
  rendererHoles_ = 0;
}
void WorldRenderer::add(ParticleSystem* p) {
  addUnique(particleSystems_, p);
}
void WorldRenderer::remove(ParticleSystem* p) {
  removeItem(particleSystems_, p);
}

WorldRenderer::Frame WorldRenderer::makeFrame(const RenderSystem& render, const Camera& camera,
                                              glm::ivec2 size) {
  Frame f;
  const Transform& t = camera.transform();
  const glm::quat inverse = glm::inverse(t.rotation());
  f.view = glm::mat4_cast(inverse) * glm::translate(glm::mat4(1), -t.position());
  f.halfTan = camera.halfFieldTangents();
  f.sideNorm = {std::sqrt(1 + f.halfTan.x * f.halfTan.x), std::sqrt(1 + f.halfTan.y * f.halfTan.y)};
  f.nearClip = camera.nearClip();
  f.farClip = camera.farClip();
  f.look = &world_.module<SceneLook>();
  f.ambient = f.look->ambientColor();
  if (const Light* light = mainLight()) {
    f.lightDirection = inverse * light->direction();
    f.light = light->color() * light->intensity();
  }
  // SDL's software renderer cuts the corners to whole pixels.
  const bool wholePixels = !render.accelerated();
  triangles_.begin({f.halfTan, f.nearClip, glm::vec2(size), glm::vec2(render.worldRowsShown()), wholePixels});
  const ViewKey key{
      f.view,     f.halfTan, glm::vec2(size),    f.nearClip,           f.farClip,          f.lightDirection,
      f.light,    f.ambient, f.look->fogColor(), f.look->fogEnabled(), f.look->fogStart(), f.look->fogEnd(),
      wholePixels};
  if (!(key == lastView_)) {
    lastView_ = key;
    ++viewSerial_;
  }
  return f;
}

void WorldRenderer::draw(RenderSystem& render) {
  stats_ = {};
  compactIfSparse();
  const glm::ivec2 size = render.worldViewSize();
  const Camera* camera = mainCamera();
  if (!camera) {
    drawSky(render, camera, size, nullptr);
    return;
  }
  const Frame frame = makeFrame(render, *camera, size);
  // Still where they were last found outside this same view: skipped without a test.
  candidates_.clear();
  for (std::size_t i = 0; i < outsideIn_.size(); ++i) {
    if (outsideIn_[i] == viewSerial_)
      ++stats_.renderersCulled;
    else if (outsideIn_[i] != kHole)
      candidates_.push_back(static_cast<std::uint32_t>(i));
  }
  // The others lie far apart in memory: while one is drawn, the slots of those a few on are
  // fetched, then their transforms (or renderers), then the parents of the moved ones.
  constexpr std::size_t kAhead = 16;
  const std::size_t count = candidates_.size();
  for (std::size_t c = 0; c < count; ++c) {
    if (c + kAhead < count) __builtin_prefetch(&renderers_[candidates_[c + kAhead]]);
    if (c + kAhead / 2 < count) {
      const Shown& next = renderers_[candidates_[c + kAhead / 2]];
      if (next.moved)
        fetch(next.transform);
      else
        fetch(next.renderer);
    }
    if (c + kAhead / 4 < count) {
      const Shown& next = renderers_[candidates_[c + kAhead / 4]];
      if (next.moved && next.transform->parent()) fetch(next.transform->parent());
    }
    drawMesh(candidates_[c], frame);
  }
  for (const ParticleSystem* p : particleSystems_)
    drawParticles(*p, frame);
  // The sky goes first, under everything, but not where the still renderers' opaque triangles
  // cover whole rows (most of a view over the ground).
  drawSky(render, camera, size, &triangles_.keptCover());
  triangles_.draw(render);
}

void WorldRenderer::drawSky(RenderSystem& render, const Camera* camera, glm::ivec2 size, const RowCover* cover) {
  const Skybox& sky = world_.module<SceneLook>().skybox();
  const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
  // Every band goes out in one opaque draw call; a band of the same colour on the screen as the one
  // above it lengthens that one (the same pixels, with fewer and taller triangles to rasterise).
  std::vector<RenderSystem::Vertex>& quads = skyScratch_;
  quads.clear();
  auto band = [&](float y0, float y1, Color c) {
    c.a = 1;
    if (!quads.empty()) {
      RenderSystem::Vertex* last = &quads[quads.size() - 6];
      const RenderSystem::PackedVertex a = RenderSystem::pack(0, 0, last->color), b = RenderSystem::pack(0, 0, c);
      if (a.r == b.r && a.g == b.g && a.b == b.b && last[2].y == y0) {
        last[2].y = last[4].y = last[5].y = y1;
        return;
      }
    }
    quads.insert(quads.end(), {{0, y0, c}, {w, y0, c}, {w, y1, c}, {0, y0, c}, {w, y1, c}, {0, y1, c}});
  };
  // A band's rows but those covered, as runs.
  auto uncovered = [&](int y0, int y1, Color c) {
    if (!cover || cover->count() == 0) {
      band(static_cast<float>(y0), static_cast<float>(y1), c);
      return;
    }
    for (int y = y0; y < y1;) {
      if (cover->covered(y)) {
        ++stats_.skyRowsCovered;
        ++y;
        continue;
      }
      const int from = y;
      while (y < y1 && !cover->covered(y))
        ++y;
      band(static_cast<float>(from), static_cast<float>(y), c);
    }
  };
  if (!camera || (sky.top == sky.horizon && sky.horizon == sky.bottom)) {
    uncovered(0, size.y, sky.horizon);
  } else {
    const glm::quat rotation = camera->transform().rotation();
    const float tanY = camera->halfFieldTangents().y;
    for (int y = 0; y < size.y; y += kSkyBandPixels) {
      const float y1 = std::min(h, static_cast<float>(y + kSkyBandPixels));
      const float ndc = 1.0f - (static_cast<float>(y) + y1) / h;  // band centre, +1 top .. -1 bottom
      const glm::vec3 dir = glm::normalize(rotation * glm::vec3(0, ndc * tanY, 1));
      uncovered(y, static_cast<int>(y1), sky.colorAt(glm::degrees(std::asin(std::clamp(dir.y, -1.0f, 1.0f)))));
    }
  }
  render.drawBackdrop(quads.data(), static_cast<int>(quads.size()));
}

void WorldRenderer::drawMesh(std::size_t slot, const Frame& f) {
  Shown& shown = renderers_[slot];
  const MeshRenderer& renderer = *shown.renderer;
  const bool moved = shown.moved;
  // The sphere is made again only after a move: a wide view's renderers mostly stand still.
  if (shown.moved) {
    if (!shown.hasTriangles) return;
    // Moved again under turning joints and wholly outside whatever their turns: left untransformed,
    // and still marked moved, so its matrices are made only once it may show. The first time it is
    // placed exactly, so what stands still is culled from its cached sphere after that.
    glm::vec3 looseCentre;
    float looseRadius;
    if (shown.settled &&
        shown.transform->looseWorldSphere(shown.meshCentre, shown.meshRadius, looseCentre, looseRadius) &&
        f.outside(glm::vec3(f.view * glm::vec4(looseCentre, 1)), looseRadius)) {
      ++stats_.renderersCulled;
      return;
    }
    shown.hasBounds = renderer.worldBoundsAt(*shown.transform, shown.centre, shown.radius);
    shown.moved = false;
    shown.settled = true;
    kept_[slot].valid = false;
  }
  if (!shown.hasBounds) return;
  // Culled on the sphere first: most renderers of a wide view end here.
  const glm::vec3 centre = glm::vec3(f.view * glm::vec4(shown.centre, 1));
  if (f.outside(centre, shown.radius)) {
    outsideIn_[slot] = viewSerial_;
    ++stats_.renderersCulled;
    return;
  }
  // Its triangles of the last frame, while neither the view nor the renderer changed.
  Kept& kept = kept_[slot];
  const Material& material = renderer.drawnMaterial();
  if (kept.valid && kept.view == viewSerial_ && kept.mesh == renderer.mesh().get() &&
      kept.color == material.color) {
    triangles_.addKept(kept.list, material.drawOrder);
    stats_.triangles += kept.triangles;
    ++stats_.renderersDrawn;
    return;
  }
  const std::size_t mark = triangles_.mark();
  const int before = stats_.triangles, drawnBefore = stats_.renderersDrawn;
  drawMeshAfresh(renderer, f);
  kept.valid = stats_.renderersDrawn != drawnBefore;
  if (!kept.valid) return;
  // Moved now and when it was last drawn afresh, it most likely moves again: its triangles are not
  // copied to be kept (once it stands still, they are).
  const bool moving = moved && kept.moving;
  kept.moving = moved;
  if (moving) {
    kept.valid = false;
    return;
  }
  kept.view = viewSerial_;
  kept.mesh = renderer.mesh().get();
  kept.color = material.color;
  kept.triangles = stats_.triangles - before;
  triangles_.keep(mark, kept.list);
}

void WorldRenderer::drawMeshAfresh(const MeshRenderer& renderer, const Frame& f) {
  const Mesh* mesh = renderer.mesh().get();
  const glm::mat4 mv = f.view * renderer.transform().localToWorld();
  const glm::mat3 linear(mv);
  if (std::fabs(glm::determinant(linear)) < 1e-20f) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  scratch_.resize(mesh->positions().size());
  for (std::size_t i = 0; i < scratch_.size(); ++i)
    scratch_[i] = glm::vec3(mv * glm::vec4(mesh->positions()[i], 1));
  const Material& material = renderer.drawnMaterial();
  const std::vector<Color>& vertexColors = mesh->colors();
  const std::vector<std::uint32_t>& idx = mesh->indices();
  for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
    const std::uint32_t i0 = idx[3 * t], i1 = idx[3 * t + 1], i2 = idx[3 * t + 2];
    const glm::vec3 corners[3] = {scratch_[i0], scratch_[i1], scratch_[i2]};
    if (corners[0].z > f.farClip && corners[1].z > f.farClip && corners[2].z > f.farClip) continue;
    glm::vec3 n = normalMatrix * mesh->faceNormals()[t];
    if (glm::dot(n, corners[0]) >= 0) continue;  // facing away from the camera
    n = glm::normalize(n);
    const float lambert = std::max(0.0f, -glm::dot(n, f.lightDirection));
    const Color light = f.ambient + f.light * lambert;
    const float fog = f.look->fogAmount((corners[0].z + corners[1].z + corners[2].z) / 3.0f);
    Color colors[3];
    if (vertexColors.empty()) {
      colors[0] = colors[1] = colors[2] = mixRgb(shade(material.color, light), f.look->fogColor(), fog);
    } else {
      for (int k = 0; k < 3; ++k)
        colors[k] = mixRgb(shade(material.color * vertexColors[idx[3 * t + k]], light), f.look->fogColor(), fog);
    }
    stats_.triangles += triangles_.add(corners, colors, material.drawOrder);
  }
  ++stats_.renderersDrawn;
}

void WorldRenderer::drawParticles(const ParticleSystem& system, const Frame& f) {
  if (!system.visible()) return;
  const int order = system.drawnMaterial().drawOrder;
  for (const ParticleSystem::Particle& p : system.particles()) {
    const glm::vec3 c = glm::vec3(f.view * glm::vec4(system.worldPosition(p), 1));
    if (c.z <= f.nearClip || c.z > f.farClip) continue;
    const float h = system.worldSize(p) * 0.5f;
    const Color color = mixRgb(system.colorOf(p), f.look->fogColor(), f.look->fogAmount(c.z));
    if (color.a <= 0 || h <= 0) continue;
    const glm::vec2 tl = triangles_.project(c + glm::vec3(-h, h, 0)),
                    tr = triangles_.project(c + glm::vec3(h, h, 0));
    const glm::vec2 bl = triangles_.project(c + glm::vec3(-h, -h, 0)),
                    br = triangles_.project(c + glm::vec3(h, -h, 0));
    const Color cols[3] = {color, color, color};
    triangles_.addProjected({tl, tr, br}, cols, c.z, order);
    triangles_.addProjected({tl, br, bl}, cols, c.z, order);
    ++stats_.particles;
  }
}

bool WorldRenderer::locate(const GameObject& object, glm::vec2& pixel) const {
  const Camera* camera = mainCamera();
  if (!camera) return false;
  glm::vec3 point = object.transform().position();
  float radius = 0;
  if (const MeshRenderer* r = object.getComponent<MeshRenderer>()) r->worldBounds(point, radius);
  const glm::vec3 s = camera->worldToScreenPoint(point);
  const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
  if (s.z <= camera->nearClip() || s.x < 0 || s.y < 0 || s.x > w || s.y > h) return false;
  pixel = {s.x, h - s.y};
  return true;
}

}  // namespace engine
