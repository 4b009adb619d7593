// One colour over the whole software screen (a fade's curtain), blended in one pass of the
// screen's memory by tables that SDL itself fills: SDL's own blend of a quad that size walks each
// of its two triangles' bounds through a screen-sized scratch surface.

#include <algorithm>
#include <cstddef>
#include <mutex>

#include "engine/render/RenderImpl.h"

namespace engine {
namespace {

// The probe: odd-sized, so that SDL's blitters meet its pixels at every place in their runs.
constexpr int kProbeWidth = 67;
constexpr int kProbeHeight = 32;

std::uint32_t probePixel(int x, int y) {
  const std::uint32_t v = static_cast<std::uint32_t>(x + 37 * y) & 0xff;
  const std::uint32_t junk = static_cast<std::uint32_t>(x * 7 + y) & 0xff;
  return junk << 24 | v << 16 | ((v + 85) & 0xff) << 8 | ((v + 170) & 0xff);
}

}  // namespace

bool RenderSystem::Impl::tintScreen(const Vertex* quad, int count) {
  if (!software || !directBlend || !directBlendOn || count != 6 || SDL_GetRenderTarget(sdl) ||
      SDL_RenderIsClipEnabled(sdl))
    return false;
  const SDL_Color color = sdlColor(quad[0].color);
  float x0 = quad[0].x, x1 = x0, y0 = quad[0].y, y1 = y0;
  for (int i = 0; i < count; ++i) {
    const SDL_Color c = sdlColor(quad[i].color);
    if (c.r != color.r || c.g != color.g || c.b != color.b || c.a != color.a) return false;
    x0 = std::min(x0, quad[i].x);
    x1 = std::max(x1, quad[i].x);
    y0 = std::min(y0, quad[i].y);
    y1 = std::max(y1, quad[i].y);
  }
  // Upright: every corner on the bounds' sides.
  for (int i = 0; i < count; ++i)
    if ((quad[i].x != x0 && quad[i].x != x1) || (quad[i].y != y0 && quad[i].y != y1)) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(sdl, &view);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl, &sx, &sy);
  if (view.x != 0 || view.y != 0 || sx != 1 || sy != 1) return false;
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen || screen->format->format != SDL_PIXELFORMAT_RGB888) return false;
  if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(screen->w) || y1 < static_cast<float>(screen->h)) return false;
  // The quad's corners laid on the probe's, so its diagonal runs as on the screen.
  SDL_Vertex probe[6];
  std::uint32_t layout = 0;
  for (int i = 0; i < 6; ++i) {
    const bool right = quad[i].x == x1, down = quad[i].y == y1;
    probe[i].position = {right ? static_cast<float>(kProbeWidth) : 0.0f, down ? static_cast<float>(kProbeHeight) : 0.0f};
    layout = layout << 2 | (right ? 1u : 0u) | (down ? 2u : 0u);
  }
  const std::uint64_t key = static_cast<std::uint64_t>(layout) << 32 |
                            static_cast<std::uint32_t>(color.r) << 24 | color.g << 16 | color.b << 8 | color.a;
  if (!tint.made || tint.key != key) {
    tint.made = true;
    tint.key = key;
    tint.exact = false;
    if (!tintProbe) {
      tintProbe = SDL_CreateRGBSurfaceWithFormat(0, kProbeWidth, kProbeHeight, 32, SDL_PIXELFORMAT_RGB888);
      if (tintProbe) tintProbeRenderer = SDL_CreateSoftwareRenderer(tintProbe);
    }
    if (!tintProbeRenderer) return false;
    auto* px = static_cast<std::uint8_t*>(tintProbe->pixels);
    for (int y = 0; y < kProbeHeight; ++y)
      for (int x = 0; x < kProbeWidth; ++x)
        reinterpret_cast<std::uint32_t*>(px + y * tintProbe->pitch)[x] = probePixel(x, y);
    for (SDL_Vertex& v : probe) {
      v.color = color;
      v.tex_coord = {0, 0};
    }
    const int order[6] = {0, 1, 2, 3, 4, 5};
    SDL_SetRenderDrawBlendMode(tintProbeRenderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(tintProbeRenderer, nullptr, probe, 6, order, 6);
    SDL_RenderFlush(tintProbeRenderer);
    // Each channel's result must hang on its own value alone, wherever the pixel lies.
    bool seen[3][256] = {};
    bool exact = true;
    std::uint8_t* tables[3] = {tint.r, tint.g, tint.b};
    for (int y = 0; y < kProbeHeight && exact; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(px + y * tintProbe->pitch);
      for (int x = 0; x < kProbeWidth && exact; ++x) {
        const std::uint32_t before = probePixel(x, y), after = row[x];
        for (int c = 0; c < 3; ++c) {
          const int shift = 16 - 8 * c;
          const auto in = static_cast<std::uint8_t>(before >> shift), out = static_cast<std::uint8_t>(after >> shift);
          if (seen[c][in] && tables[c][in] != out) exact = false;
          seen[c][in] = true;
          tables[c][in] = out;
        }
      }
    }
    for (int c = 0; c < 3 && exact; ++c)
      for (bool s : seen[c])
        exact = exact && s;
    tint.exact = exact;
  }
  if (!tint.exact) return false;
  settleInk();
  const std::lock_guard lock(sdlSurfaceMutex());
  if (SDL_RenderFlush(sdl) != 0) return false;
  ++screenWrites;
  auto* rows = static_cast<std::uint8_t*>(screen->pixels);
  for (int y = 0; y < screen->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * screen->pitch);
    for (int x = 0; x < screen->w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = static_cast<std::uint32_t>(tint.r[(p >> 16) & 0xff]) << 16 |
               static_cast<std::uint32_t>(tint.g[(p >> 8) & 0xff]) << 8 | tint.b[p & 0xff];
    }
  }
  ++textStats.screensTinted;
  return true;
}

}  // namespace engine
