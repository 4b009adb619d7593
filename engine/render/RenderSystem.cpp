#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/DrawGate.h"
#include "engine/core/Log.h"
#include "engine/render/OpaqueBands.h"
#include "engine/render/RenderImpl.h"
#include "engine/render/ScreenCover.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};

}  // namespace

void RenderSystem::Impl::clearScreen(Color color) {
  settleInk();
  ++screenWrites;
  const SDL_Color c = sdlColor(color);
  SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
  SDL_RenderClear(sdl);
}

RenderSystem::Impl::~Impl() {
  pendingTexts.clear();
  for (auto& [k, t] : bitmaps)
    SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : texts)
    SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : textStates)
    if (t.image.texture && !t.image.inAtlas) SDL_DestroyTexture(t.image.texture);
  if (atlas) SDL_DestroyTexture(atlas);
  for (auto& [k, f] : fonts)
    TTF_CloseFont(f.font);
  if (worldTarget) SDL_DestroyTexture(worldTarget);
  if (warmTarget) SDL_DestroyTexture(warmTarget);
  if (tintProbeRenderer) SDL_DestroyRenderer(tintProbeRenderer);
  if (tintProbe) SDL_FreeSurface(tintProbe);
}

SDL_Texture* RenderSystem::Impl::worldTargetOf(int width, int height) {
  if (worldTarget && worldTargetWidth == width && worldTargetHeight == height) return worldTarget;
  if (worldTarget) SDL_DestroyTexture(worldTarget);
  // The screen's own format, so that the stretch is a plain copy without a conversion.
  SDL_Window* window = SDL_RenderGetWindow(sdl);
  Uint32 format = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
  worldTarget = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, width, height);
  worldTargetWidth = worldTarget ? width : 0;
  worldTargetHeight = worldTarget ? height : 0;
  if (!worldTarget) {
    Log::error("3-D view target could not be made: ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(worldTarget, SDL_BLENDMODE_NONE);
  // Stretched to the nearest pixel: filtered, SDL's software stretch costs three times as much, and
  // a driver that samples in software (Mesa's llvmpipe) costs more than the smaller view saves.
  SDL_SetTextureScaleMode(worldTarget, SDL_ScaleModeNearest);
  return worldTarget;
}

void RenderSystem::Impl::dropWorldTarget() {
  if (worldTarget) SDL_DestroyTexture(worldTarget);
  worldTarget = nullptr;
  worldTargetWidth = worldTargetHeight = 0;
}

SDL_Texture* RenderSystem::Impl::textureOf(const Bitmap& bitmap) {
  auto& entry = bitmaps[bitmap.id()];
  entry.lastUsed = frame;
  if (entry.texture && entry.version == bitmap.version()) return entry.texture;
  if (entry.texture && (entry.width != bitmap.width() || entry.height != bitmap.height())) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                      bitmap.height());
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.width = bitmap.width();
    entry.height = bitmap.height();
  }
  SDL_UpdateTexture(entry.texture, nullptr, bitmap.pixels().data(), bitmap.width() * 4);
  entry.version = bitmap.version();
  return entry.texture;
}

void RenderSystem::Impl::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count) {
  ++queued;
  ++screenWrites;
  payViewClear();
  settleInk();
  if (texture && software) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect area{};
    if (SDL_RenderIsClipEnabled(sdl)) {
      SDL_RenderGetClipRect(sdl, &area);
    } else {
      SDL_RenderGetViewport(sdl, &area);
      area.x = area.y = 0;
    }
    const SDL_FRect bounds{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                           static_cast<float>(area.h)};
    if (fitForSoftwareRaster(vertices, count, {static_cast<float>(tw), static_cast<float>(th)}, bounds, fitted)) {
      if (!fitted.empty()) SDL_RenderGeometry(sdl, texture, fitted.data(), static_cast<int>(fitted.size()), nullptr, 0);
      return;
    }
  }
  if (!texture && software) {
    // The software renderer queues each triangle as a command of its own either way; handed an
    // index list it skips a slower walk over the vertices (same triangles, same order, same pixels).
    if (sequence.size() < static_cast<std::size_t>(count)) {
      const std::size_t from = sequence.size();
      sequence.resize(static_cast<std::size_t>(count));
      for (std::size_t i = from; i < sequence.size(); ++i)
        sequence[i] = static_cast<int>(i);
    }
    SDL_RenderGeometry(sdl, nullptr, vertices, count, sequence.data(), count);
    return;
  }
  SDL_RenderGeometry(sdl, texture, vertices, count, nullptr, 0);
}

void RenderSystem::Impl::geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count) {
  ++queued;
  ++screenWrites;
  payViewClear();
  settleInk();
  if (!softwareVertices) {
    SDL_RenderGeometry(sdl, nullptr, vertices, vertexCount, indices, count);
    return;
  }
  // Mesa's software vertex stage marks every vertex of a draw call afresh each time it passes a
  // batch of triangles on, which makes a long call cost in the square of its length; SDL merges
  // consecutive calls alike into one, so each batch is sent on its own (the same triangles in the
  // same order: the same pixels).
  constexpr int kBatch = 3 * 128;
  for (int at = 0; at < count; at += kBatch) {
    SDL_RenderGeometry(sdl, nullptr, vertices, vertexCount, indices + at, std::min(kBatch, count - at));
    SDL_RenderFlush(sdl);
  }
}

template <class Cache>
void evictUnused(Cache& cache, std::int64_t frame) {
  constexpr std::int64_t kKeepFrames = 300;
  for (auto it = cache.begin(); it != cache.end();) {
    if (frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}

void RenderSystem::Impl::evict() {
  settleInk();
  evictUnused(bitmaps, frame);
  evictUnused(texts, frame);
  constexpr std::int64_t kKeepFrames = 300;
  std::erase_if(opaqueAreas, [&](const auto& e) { return frame - e.second.lastUsed > kKeepFrames; });
  std::erase_if(layouts, [&](const auto& e) { return frame - e.second.lastUsed > kKeepFrames; });
  for (auto it = textStates.begin(); it != textStates.end();) {
    if (frame - it->second.lastUsed > kKeepFrames) {
      dropTextImage(it->second.image);
      it = textStates.erase(it);
    } else {
      ++it;
    }
  }
}

void RenderSystem::setDirectTextBlending(bool on) {
  impl_->directBlendOn = on;
}

bool RenderSystem::directTextBlending() const {
  return impl_->directBlend && impl_->directBlendOn;
}

void RenderSystem::setTextAtlas(bool on) {
  impl_->atlasOn = on;
}

const RenderSystem::TextStats& RenderSystem::textStats() const {
  return impl_->textStats;
}

RenderSystem::RenderSystem(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  for (const char* candidate : kFontCandidates) {
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) {
      fontPath_ = candidate;
      break;
    }
  }
}

RenderSystem::~RenderSystem() {
  const bool videoHeld = impl_->videoHeld;
  impl_.reset();
  if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (videoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderSystem::open(const std::string& title, int width, int height, bool headless) {
  if (!impl_->videoHeld) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::error("video could not start: ", SDL_GetError());
      return false;
    }
    impl_->videoHeld = true;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::error("fonts could not start: ", TTF_GetError());
  impl_->ttfReady = TTF_WasInit() != 0;
  if (fontPath_.empty()) Log::error("no Japanese font found; texts are not drawn");
  // Headless, the software renderer's frame stays in memory: otherwise SDL may show it through an
  // OpenGL texture of its own, uploaded and drawn on every present.
  if (headless)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    Log::error("window could not open: ", SDL_GetError());
    return false;
  }
  SDL_Renderer* renderer = nullptr;
  if (!headless)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::error("renderer could not start: ", SDL_GetError());
    SDL_DestroyWindow(window);
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  window_ = window;
  renderer_ = renderer;
  impl_->sdl = renderer;
  SDL_RendererInfo info{};
  impl_->software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  impl_->window = window;
  impl_->softwareVertices = !impl_->software && glShadesInSoftware(renderer);
  // This window's own: SDL unloads the OpenGL library with the last window that used it, so an
  // entry point kept from an earlier window may point where nothing is loaded any more.
  if (!impl_->software && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
    impl_->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  // Headless software drawing blends texts into the window's pixels itself, where that draws what
  // SDL draws (a resizable window's pixels may move under the renderer, so it is left to SDL).
  if (impl_->software && headless) {
    const SDL_Surface* screen = SDL_GetWindowSurface(window);
    impl_->directBlend = screen && screen->format->format == SDL_PIXELFORMAT_RGB888 && inkBlendMatchesSdl();
  }
  syncScreenSize();
  return true;
}

void RenderSystem::syncScreenSize() {
  if (!renderer_) return;
  ++impl_->screenWrites;  // the window's pixels may be made anew at a new size
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &w, &h);
  if (w > 0 && h > 0) world_.screen() = {w, h};
}

glm::vec2 RenderSystem::pointScale() const {
  if (!window_) return {1, 1};
  int w = 0, h = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(world_.screen().width) / w, static_cast<float>(world_.screen().height) / h};
}

void RenderSystem::setWorldRenderScale(float scale) {
  if (!(scale >= 0.25f && scale <= 1.0f)) {
    Log::error("render scale ", scale, " refused; kept ", worldScale_);
    return;
  }
  worldScale_ = scale;
}

glm::ivec2 RenderSystem::worldViewSize() const {
  if (drawingSize_.x > 0) return drawingSize_;
  const ScreenSize& s = world_.screen();
  if (worldScale_ >= 1.0f) return {s.width, s.height};
  return {std::max(1, static_cast<int>(s.width * worldScale_ + 0.5f)),
          std::max(1, static_cast<int>(s.height * worldScale_ + 0.5f))};
}

void RenderSystem::drawTriangles(const Vertex* vertices, int count, const Bitmap* texture, bool blend) {
  if (!renderer_ || count <= 0) return;
  std::vector<SDL_Vertex>& v = impl_->scratch;
  v.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    v[i].position = {vertices[i].x, vertices[i].y};
    v[i].color = sdlColor(vertices[i].color);
    v[i].tex_coord = {vertices[i].u, vertices[i].v};
  }
  drawSdlTriangles(v.data(), count, texture, blend);
}

// The packed vertex is laid out as SDL's, so it goes to SDL as it is.
static_assert(sizeof(RenderSystem::PackedVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderSystem::PackedVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderSystem::PackedVertex, u) == offsetof(SDL_Vertex, tex_coord));

void RenderSystem::drawTriangles(const PackedVertex* vertices, int count, const Bitmap* texture, bool blend) {
  if (!renderer_ || count <= 0) return;
  drawSdlTriangles(reinterpret_cast<const SDL_Vertex*>(vertices), count, texture, blend);
}

void RenderSystem::drawTriangles(const PackedVertex* vertices, int vertexCount, const int* indices, int count,
                                 bool blend) {
  if (!renderer_ || count <= 0 || vertexCount <= 0) return;
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  SDL_SetRenderDrawBlendMode(sdl, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  impl_->geometry(reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, count);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void RenderSystem::drawBackdrop(const Vertex* vertices, int count) {
  impl_->viewClearOwed = false;
  drawTriangles(vertices, count, nullptr, false);
}

void RenderSystem::drawSdlTriangles(const void* vertices, int count, const Bitmap* texture, bool blend) {
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  SDL_Texture* tex = texture ? impl_->textureOf(*texture) : nullptr;
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawBlendMode(sdl, mode);
  if (tex) SDL_SetTextureBlendMode(tex, mode);
  impl_->geometry(tex, static_cast<const SDL_Vertex*>(vertices), count);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  if (tex && !blend) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void RenderSystem::render() {
  if (!renderer_) return;
  // With a driver that draws on the processors, workers wait for the frame's end (see DrawGate).
  if (impl_->softwareVertices) world_.module<DrawGate>().close();
  ++impl_->frame;
  impl_->settleInk();
  UiSystem& ui = world_.module<UiSystem>();
  ui.layout();
  const std::vector<Canvas*> canvases = ui.canvases();
  // Under an opaque cover of the whole screen nothing of the world or of the lower canvases shows.
  ScreenCovers* covers = world_.findModule<ScreenCovers>();
  Canvas* cover = covers ? covers->coveringCanvas() : nullptr;
  auto first = std::find(canvases.begin(), canvases.end(), cover);
  const bool world = first == canvases.end();
  if (world) first = canvases.begin();
  std::vector<std::vector<UiDrawItem>>& lists = impl_->canvasItems;
  const auto from = static_cast<std::size_t>(first - canvases.begin());
  lists.resize(canvases.size());
  for (std::size_t i = from; i < canvases.size(); ++i)
    ui.drawList(*canvases[i], lists[i]);
  bool blankWorld = false;
  if (world) {
    // Only the rows that no opaque band of the canvases (a header, a footer) hides.
    std::vector<OpaqueRect>& rects = impl_->opaqueRects;
    rects.clear();
    OpaqueRect r;
    for (std::size_t i = from; hiddenRowsLeftOut_ && i < canvases.size(); ++i)
      for (const UiDrawItem& item : lists[i])
        if (impl_->opaqueRect(item, ui, r)) rects.push_back(r);
    // Without a 3-D view nothing is queued before the canvases (the clear is left to them), and a
    // still screen's texts may not be drawn at all (see drawCanvases).
    if (impl_->software && worldDrawer_) impl_->makeTextImages(*this, lists, from);
    const std::uint64_t queued = impl_->queued;
    drawWorld(openRows(rects, world_.screen().width, world_.screen().height));
    blankWorld = impl_->queued == queued && !impl_->worldTarget;
  } else {
    if (warmUnderCover_) impl_->warmUnderCover(*this, canvases, from);
    impl_->clearScreen(clear_);
  }
  impl_->drawCanvases(*this, lists, from, blankWorld);
}

bool RenderSystem::Impl::opaqueRect(const UiDrawItem& item, const UiSystem& ui, OpaqueRect& out) {
  if (item.graphic->kind() != Graphic::Kind::Image) return false;
  const auto* image = static_cast<const Image*>(item.graphic);
  if (item.clipped || image->filled() || image->preserveAspect()) return false;
  const RectTransform* r = image->gameObject().rectTransform();
  if (!r || colorByte(image->color().a * image->tint().a * item.alpha) != 255) return false;
  // The share of the rectangle's height, from its top, over the sprite's opaque rows.
  float from = 0, to = 1;
  if (const Sprite* sprite = image->sprite()) {
    const Bitmap* pixels = sprite->pixels();
    if (!pixels) return false;
    const int x0 = std::max(0, sprite->x), y0 = std::max(0, sprite->y);
    const int x1 = std::min(pixels->width(), sprite->x + sprite->width);
    const int y1 = std::min(pixels->height(), sprite->y + sprite->height);
    if (x1 <= x0 || y1 <= y0 || x1 - x0 != sprite->width || y1 - y0 != sprite->height) return false;
    AreaOpacity& area = opaqueAreas[{pixels->id(), x0, y0, x1 - x0, y1 - y0}];
    area.lastUsed = frame;
    if (area.version != pixels->version()) {
      area.version = pixels->version();
      area.from = area.to = 0;
      const std::vector<std::uint32_t>& px = pixels->pixels();
      int run = 0;
      for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * pixels->width();
        const bool opaque = std::all_of(row + x0, row + x1, [](std::uint32_t p) { return (p >> 24) == 0xff; });
        run = opaque ? run + 1 : 0;
        if (run > area.to - area.from) {
          area.from = y + 1 - run - y0;
          area.to = y + 1 - y0;
        }
      }
    }
    const int rows = y1 - y0;
    // A sprite drawn in nine parts maps its rows unevenly: only a wholly opaque one is sure.
    if (area.to <= area.from || (sprite->sliced() && (area.from > 0 || area.to < rows))) return false;
    from = static_cast<float>(area.from) / rows;
    to = static_cast<float>(area.to) / rows;
  }
  // Upright: the rectangle's corners keep their x down its sides and their y along its edges.
  const Rect rect = r->rect();
  const glm::mat4& m = r->localToWorld();
  auto pixel = [&](float x, float y) {
    const glm::vec4 w = m * glm::vec4(x, y, 0, 1);
    return ui.pixelFromStage({w.x, w.y});
  };
  const glm::vec2 bottomLeft = pixel(rect.x, rect.y), topRight = pixel(rect.x + rect.width, rect.y + rect.height);
  const glm::vec2 topLeft = pixel(rect.x, rect.y + rect.height), bottomRight = pixel(rect.x + rect.width, rect.y);
  constexpr float kSlack = 0.01f;
  if (std::fabs(bottomLeft.x - topLeft.x) > kSlack || std::fabs(topRight.x - bottomRight.x) > kSlack ||
      std::fabs(bottomLeft.y - bottomRight.y) > kSlack || std::fabs(topRight.y - topLeft.y) > kSlack)
    return false;
  // The sprite's top row is drawn at the rectangle's top edge (upside down when the image is flipped).
  const float y0 = topLeft.y + (bottomLeft.y - topLeft.y) * from, y1 = topLeft.y + (bottomLeft.y - topLeft.y) * to;
  out = {std::min(bottomLeft.x, topRight.x), std::min(y0, y1), std::max(bottomLeft.x, topRight.x), std::max(y0, y1)};
  return true;
}

void RenderSystem::drawWorld(RowSpan rows) {
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  const glm::ivec2 screen(world_.screen().width, world_.screen().height);
  const glm::ivec2 size = worldViewSize();
  SDL_Texture* target = nullptr;
  if (worldDrawer_ && size != screen) {
    target = impl_->worldTargetOf(size.x, size.y);
    // Without a target the view is drawn at full size rather than not at all.
    if (target && SDL_SetRenderTarget(sdl, target) != 0) target = nullptr;
  } else {
    impl_->dropWorldTarget();
  }
  // Without a 3-D view the canvases' drawing clears the screen, or lays a kept picture of all of it.
  if (!worldDrawer_) {
    impl_->clearOwed = true;
    return;
  }
  // The target is copied opaque over the whole screen, so only the one drawn into is cleared, and
  // only where the world drawer does not lay a backdrop over the whole view first.
  impl_->oweViewClear(clear_);
  drawingSize_ = target ? size : screen;
  // The rows hidden under the canvases' opaque bands are left out of the drawing.
  const RowSpan drawn = target ? viewRowsShowing(rows, screen.y, size.y) : rows;
  const bool whole = drawn.top <= 0 && drawn.bottom >= drawingSize_.y;
  if (!whole && drawn.bottom > drawn.top) {
    const SDL_Rect clip{0, drawn.top, drawingSize_.x, drawn.bottom - drawn.top};
    SDL_RenderSetClipRect(sdl, &clip);
  }
  worldRows_ = {drawn.top, drawn.bottom};
  if (drawn.bottom > drawn.top) worldDrawer_(*this);
  impl_->payViewClear();
  if (!whole) SDL_RenderSetClipRect(sdl, nullptr);
  drawingSize_ = worldRows_ = {0, 0};
  if (target) {
    impl_->settleInk();
    SDL_SetRenderTarget(sdl, nullptr);
    if (rows.bottom > rows.top) {
      // SDL's software stretch maps a clipped copy's pixels otherwise, so there it copies it all.
      const bool clipped = !impl_->software && (rows.top > 0 || rows.bottom < screen.y);
      const SDL_Rect clip{0, rows.top, screen.x, rows.bottom - rows.top};
      if (clipped) SDL_RenderSetClipRect(sdl, &clip);
      if (!impl_->stretch.draw(sdl, target, screen.x, screen.y)) SDL_RenderCopy(sdl, target, nullptr, nullptr);
      if (clipped) SDL_RenderSetClipRect(sdl, nullptr);
    }
  }
}

std::mutex& sdlSurfaceMutex() {
  static std::mutex mutex;
  return mutex;
}

void RenderSystem::present() {
  if (!renderer_) return;
  impl_->blendInk();
  const std::lock_guard lock(sdlSurfaceMutex());
  SDL_RenderPresent(static_cast<SDL_Renderer*>(renderer_));
}

void RenderSystem::finish() {
  if (impl_->glFinish) impl_->glFinish();
}

bool RenderSystem::accelerated() const {
  SDL_RendererInfo info{};
  return renderer_ && SDL_GetRendererInfo(static_cast<SDL_Renderer*>(renderer_), &info) == 0 &&
         (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

Bitmap RenderSystem::capture() const {
  if (!renderer_) return Bitmap();
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  Bitmap out(w, h);
  impl_->blendInk();
  const std::lock_guard lock(sdlSurfaceMutex());
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out.mutablePixels().data(), w * 4);
  return out;
}

Bitmap RenderSystem::capture(int left, int top, int width, int height) const {
  if (!renderer_) return Bitmap();
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  const int x0 = std::clamp(left, 0, w), y0 = std::clamp(top, 0, h);
  const int x1 = std::clamp(left + std::max(0, width), 0, w), y1 = std::clamp(top + std::max(0, height), 0, h);
  if (x1 <= x0 || y1 <= y0) return Bitmap();
  Bitmap out(x1 - x0, y1 - y0);
  impl_->blendInk();
  const SDL_Rect block{x0, y0, x1 - x0, y1 - y0};
  const std::lock_guard lock(sdlSurfaceMutex());
  SDL_RenderReadPixels(sdl, &block, SDL_PIXELFORMAT_ABGR8888, out.mutablePixels().data(), block.w * 4);
  return out;
}

void RenderSystem::drawCanvas(const std::vector<UiDrawItem>& items) {
  UiSystem& ui = world_.module<UiSystem>();
  auto* sdl = static_cast<SDL_Renderer*>(renderer_);
  bool clipping = false;
  for (const UiDrawItem& item : items) {
    if (item.alpha <= 0) continue;
    if (item.clipped) {
      // Stage rectangle to a pixel rectangle (pixels count from the top).
      const glm::vec2 topLeft = ui.pixelFromStage({item.clip.x, item.clip.y + item.clip.height});
      const glm::vec2 bottomRight = ui.pixelFromStage({item.clip.x + item.clip.width, item.clip.y});
      const SDL_Rect r{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                       static_cast<int>(std::ceil(bottomRight.x - topLeft.x)),
                       static_cast<int>(std::ceil(bottomRight.y - topLeft.y))};
      if (r.w <= 0 || r.h <= 0) continue;
      SDL_RenderSetClipRect(sdl, &r);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(sdl, nullptr);
      clipping = false;
    }
    switch (item.graphic->kind()) {
      case Graphic::Kind::Image:
        drawImage(static_cast<Image&>(*item.graphic), item.alpha);
        break;
      case Graphic::Kind::HoleOverlay:
        drawHoleOverlay(static_cast<HoleOverlay&>(*item.graphic), item.alpha);
        break;
      case Graphic::Kind::Text:
        drawText(static_cast<Text&>(*item.graphic), item.alpha);
        break;
    }
  }
  if (clipping) SDL_RenderSetClipRect(sdl, nullptr);
}

void RenderSystem::drawImage(Image& image, float alpha) {
  const RectTransform* r = image.gameObject().rectTransform();
  if (!r) return;
  Color color = image.color() * image.tint();
  color.a *= alpha;
  if (color.a <= 0) return;
  Rect rect = r->rect();
  const Sprite* sprite = image.sprite();
  if (sprite && image.preserveAspect() && sprite->size.x > 0 && sprite->size.y > 0) {
    const float aspect = sprite->size.x / sprite->size.y;
    if (rect.width / rect.height > aspect) {
      const float w = rect.height * aspect;
      rect.x += (rect.width - w) * 0.5f;
      rect.width = w;
    } else {
      const float h = rect.width / aspect;
      rect.y += (rect.height - h) * 0.5f;
      rect.height = h;
    }
  }
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  const Bitmap* texture = sprite ? sprite->pixels() : nullptr;
  if (texture) {
    const float bw = static_cast<float>(texture->width()), bh = static_cast<float>(texture->height());
    u0 = sprite->x / bw;
    u1 = (sprite->x + sprite->width) / bw;
    v0 = sprite->y / bh;
    v1 = (sprite->y + sprite->height) / bh;
  }
  if (image.filled()) {
    rect.width *= image.fillAmount();
    u1 = u0 + (u1 - u0) * image.fillAmount();
    if (rect.width <= 0) return;
  }
  const glm::mat4 m = r->localToWorld();
  UiSystem& ui = world_.module<UiSystem>();
  auto corner = [&](float x, float y, float u, float v) {
    const glm::vec4 w = m * glm::vec4(x, y, 0, 1);
    const glm::vec2 p = ui.pixelFromStage({w.x, w.y});
    return Vertex{p.x, p.y, color, u, v};
  };
  // Breakpoints across and up the rectangle, each with its texture coordinate. A sprite with a
  // border is drawn in nine parts: the corners at their native size, the edges and the middle
  // stretched (the borders shrink together when the rectangle is smaller than both).
  using Stop = Impl::UvStop;
  std::vector<Stop>& xs = impl_->stopsX;
  std::vector<Stop>& ys = impl_->stopsY;
  xs.assign({{rect.x, u0}, {rect.x + rect.width, u1}});
  ys.assign({{rect.y, v1}, {rect.y + rect.height, v0}});
  if (texture && sprite->sliced() && !image.filled() && !image.preserveAspect()) {
    const glm::vec4 b = sprite->border;  // left, bottom, right, top
    const float kx = std::min(1.0f, rect.width / std::max(b.x + b.z, 1e-3f));
    const float ky = std::min(1.0f, rect.height / std::max(b.y + b.w, 1e-3f));
    const float du = (u1 - u0) / sprite->size.x, dv = (v1 - v0) / sprite->size.y;
    xs.assign({{rect.x, u0},
          {rect.x + b.x * kx, u0 + b.x * du},
          {rect.x + rect.width - b.z * kx, u1 - b.z * du},
          {rect.x + rect.width, u1}});
    ys.assign({{rect.y, v1},
          {rect.y + b.y * ky, v1 - b.y * dv},
          {rect.y + rect.height - b.w * ky, v0 + b.w * dv},
          {rect.y + rect.height, v0}});
  }
  // The software rasteriser loses texture coordinates on very large triangles, so big textured
  // images are drawn as a grid of cells at most kCellPixels across.
  constexpr float kCellPixels = 512;
  auto split = [&](std::vector<Stop>& stops, bool across) {
    std::vector<Stop>& out = impl_->stopsSplit;
    out.assign(1, stops.front());
    for (std::size_t k = 1; k < stops.size(); ++k) {
      const Stop& s0 = stops[k - 1];
      const Stop& s1 = stops[k];
      if (s1.at <= s0.at) continue;
      int n = 1;
      if (texture) {
        const Vertex a = across ? corner(s0.at, rect.y, 0, 0) : corner(rect.x, s0.at, 0, 0);
        const Vertex c = across ? corner(s1.at, rect.y, 0, 0) : corner(rect.x, s1.at, 0, 0);
        n = std::clamp(static_cast<int>(std::ceil(std::hypot(c.x - a.x, c.y - a.y) / kCellPixels)), 1, 16);
      }
      for (int i = 1; i <= n; ++i) {
        const float f = static_cast<float>(i) / n;
        out.push_back({s0.at + (s1.at - s0.at) * f, s0.uv + (s1.uv - s0.uv) * f});
      }
    }
    stops.swap(out);
  };
  // The software rasteriser also garbles the texture of triangles that cross the screen's side edge
  // far past it: an upright image is cut at the screen's sides too, and the parts outside are dropped.
  const glm::vec2 screen(static_cast<float>(world_.screen().width), static_cast<float>(world_.screen().height));
  const Vertex p00 = corner(xs.front().at, ys.front().at, 0, 0), p11 = corner(xs.back().at, ys.back().at, 0, 0);
  const Vertex p01 = corner(xs.front().at, ys.back().at, 0, 0);
  const bool upright = texture && std::fabs(p00.x - p01.x) < 0.01f && std::fabs(p11.x - p00.x) > 0.5f &&
                       std::fabs(p11.y - p01.y) < 0.01f && std::fabs(p01.y - p00.y) > 0.5f;
  if (upright) {
    // Wholly off the screen, with a pixel to spare: every cell would be dropped below, so none is
    // made (most of a zoomed-in map's images).
    const float x0 = std::min(p00.x, p11.x), x1 = std::max(p00.x, p11.x);
    const float y0 = std::min(p00.y, p11.y), y1 = std::max(p00.y, p11.y);
    if (x1 <= -1 || y1 <= -1 || x0 >= screen.x + 1 || y0 >= screen.y + 1) return;
  }
  auto cutAt = [](std::vector<Stop>& stops, float local) {
    for (std::size_t k = 1; k < stops.size(); ++k) {
      const Stop& s0 = stops[k - 1];
      const Stop& s1 = stops[k];
      if (local > s0.at + 1e-3f && local < s1.at - 1e-3f) {
        const float f = (local - s0.at) / (s1.at - s0.at);
        stops.insert(stops.begin() + static_cast<long>(k), Stop{local, s0.uv + (s1.uv - s0.uv) * f});
        return;
      }
    }
  };
  if (upright) {
    // Cutting across at the top and bottom edges as well upsets the rasteriser in other ways, so
    // only the side edges cut.
    for (const float px : {-2.0f, screen.x + 2})
      cutAt(xs, xs.front().at + (px - p00.x) / (p11.x - p00.x) * (xs.back().at - xs.front().at));
  }
  split(xs, true);
  split(ys, false);
  std::vector<Vertex>& cells = impl_->cells;
  cells.clear();
  for (std::size_t j = 1; j < ys.size(); ++j) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
      const Vertex bl = corner(xs[i - 1].at, ys[j - 1].at, xs[i - 1].uv, ys[j - 1].uv);
      const Vertex tl = corner(xs[i - 1].at, ys[j].at, xs[i - 1].uv, ys[j].uv);
      const Vertex tr = corner(xs[i].at, ys[j].at, xs[i].uv, ys[j].uv);
      const Vertex br = corner(xs[i].at, ys[j - 1].at, xs[i].uv, ys[j - 1].uv);
      if (upright) {
        const float cx0 = std::min(bl.x, tr.x), cx1 = std::max(bl.x, tr.x);
        const float cy0 = std::min(bl.y, tr.y), cy1 = std::max(bl.y, tr.y);
        if (cx1 <= 0.01f || cy1 <= 0.01f || cx0 >= screen.x - 0.01f || cy0 >= screen.y - 0.01f) continue;
      }
      cells.insert(cells.end(), {bl, tl, tr, bl, tr, br});
    }
  }
  // A plain colour over the whole screen (a fade's curtain) is blended in one pass in software.
  if (!texture && impl_->tintScreen(cells.data(), static_cast<int>(cells.size()))) return;
  // An opaque colour alone needs no blending: SDL fills it straight in, the same pixels.
  const bool blend = texture || colorByte(color.a) != 255;
  if (!cells.empty()) drawTriangles(cells.data(), static_cast<int>(cells.size()), texture, blend);
}

void RenderSystem::drawHoleOverlay(HoleOverlay& overlay, float alpha) {
  Color color = overlay.color() * overlay.tint();
  color.a *= alpha;
  if (color.a <= 0) return;
  UiSystem& ui = world_.module<UiSystem>();
  // Far enough out to pass every corner of any screen the stage is shown on.
  const glm::vec2 corner = ui.stageFromPixel({0, 0});
  const float reach = 2 * glm::length(corner) + 2000;
  const std::vector<glm::vec2> tris = overlay.coverTriangles(reach);
  std::vector<Vertex> v;
  v.reserve(tris.size());
  for (const glm::vec2& p : tris) {
    const glm::vec2 px = ui.pixelFromStage(p);
    v.push_back(Vertex{px.x, px.y, color, 0, 0});
  }
  drawTriangles(v.data(), static_cast<int>(v.size()), nullptr);
}

void RenderSystem::endFrame(World&) {
  if (DrawGate* gate = world_.findModule<DrawGate>()) gate->open();
  if (impl_->frame % 120 == 0) impl_->evict();
}

}  // namespace engine
