/*
 * Draws shapes into an in-memory pixel array on the CPU and moves it to and from PNG files. Each
 * shape works out how much of a pixel it covers, scales the colour's alpha by that and hands the
 * pixel to blend, which reads with at, mixes and stores through set. Bounds are checked there, so
 * shapes may hang over the edges, and set raises the version that tells users of the pixels to
 * refresh. The word layout made by pack is also the one named to SDL, so PNG pixels need no
 * reordering.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Red goes in the lowest byte. Components are clamped before rounding, so sums above 1 cannot
// spill into the next channel; 0.5 becomes 127.5 and is stored as 128.
std::uint32_t pack(Color c) {
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

Color unpack(std::uint32_t p) {
  return Color((p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f,
               (p >> 24) / 255.0f);
}

}  // namespace

// Counting starts at 1, so no bitmap has id 0. A copy-constructed bitmap draws a new id, while
// assignment keeps the target's id and raises its version.
std::uint64_t Bitmap::nextId() {
  static std::uint64_t last = 0;
  return ++last;
}

Color Color::fromHex(const std::string& hex) {
  std::string h = hex;
  if (!h.empty() && h[0] == '#') h = h.substr(1);
  if (h.size() != 6 && h.size() != 8) return Color();
  // Checked before parsing because std::stoi throws when it finds no digits and quietly stops at a
  // bad second one.
  for (char ch : h)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return Color();
  auto byte = [&](int i) { return std::stoi(h.substr(i * 2, 2), nullptr, 16); };
  return rgb255(byte(0), byte(1), byte(2), h.size() == 8 ? byte(3) : 255);
}

// The byte order is the reverse of pack's: red is highest here, so the two words are not
// interchangeable. The lambda b hides the member of that name, hence this->b.
std::uint32_t Color::packed() const {
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return (b(r) << 24) | (b(g) << 16) | (b(this->b) << 8) | b(a);
}

// The pixel count uses the members, already clamped, rather than the arguments; a negative size
// gives an empty bitmap.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, pack(fill)) {}

Color Bitmap::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
  return unpack(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Bitmap::set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = pack(c);
  ++version_;
}

// Source-over with colours not premultiplied by alpha, hence the division by the resulting alpha.
// White at alpha 0.5 over opaque black gives alpha 1 and grey 0.5; over a transparent pixel it
// stays white at alpha 0.5.
void Bitmap::blend(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
  const Color d = at(x, y);
  const float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return;
  const Color out((c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
                  (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a);
  set(x, y, out);
}

void Bitmap::fillRect(int x, int y, int w, int h, Color c) {
  for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width_, x + w); ++i)
      blend(i, j, c);
}

void Bitmap::fillRoundedRect(int x, int y, int w, int h, int radius, Color c) {
  // Limiting the radius to half of each side keeps the lower bound of the clamps below from
  // passing the upper one.
  const float r = static_cast<float>(std::min({radius, w / 2, h / 2}));
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const float px = i + 0.5f, py = j + 0.5f;
      // The nearest point of the rectangle inset by r. Away from the corners the distance runs
      // straight to the edge; in a corner it is measured from the arc's centre. With r = 4 the
      // corner pixel is about 4.95 away and gets no cover.
      const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
      const float d = std::hypot(px - cx, py - cy);
      const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x + i, y + j, c.withAlpha(c.a * cover));
    }
}

void Bitmap::fillCircle(float cx, float cy, float radius, Color c) {
  const int x0 = static_cast<int>(std::floor(cx - radius - 1)),
            x1 = static_cast<int>(std::ceil(cx + radius + 1));
  const int y0 = static_cast<int>(std::floor(cy - radius - 1)),
            y1 = static_cast<int>(std::ceil(cy + radius + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // The edge fades over one pixel: with radius 5, a pixel centre 4.5 away is fully covered, 5
      // away half, 5.5 away not at all.
      const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, c.withAlpha(c.a * cover));
    }
}

void Bitmap::strokeCircle(float cx, float cy, float radius, float thickness, Color c) {
  const float outer = radius + thickness * 0.5f;
  const int x0 = static_cast<int>(std::floor(cx - outer - 1)),
            x1 = static_cast<int>(std::ceil(cx + outer + 1));
  const int y0 = static_cast<int>(std::floor(cy - outer - 1)),
            y1 = static_cast<int>(std::ceil(cy + outer + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Distance to the ring's middle line, inside or outside. Radius 10 and thickness 2 give full
      // cover from 9.5 to 10.5, fading to none at 8.5 and 11.5.
      const float d = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius);
      const float cover = std::clamp(thickness * 0.5f - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) blend(x, y, c.withAlpha(c.a * cover));
    }
}

void Bitmap::fillTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color color) {
  const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
  const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
  const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
  const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
  auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  // Twice the signed area. Dividing the edge values by it makes them positive inside for either
  // winding order; a triangle with almost no area is dropped before that division.
  const float area = edge(a, b, c);
  if (std::fabs(area) < 1e-6f) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // 4x supersampling for smooth edges.
      int inside = 0;
      for (int s = 0; s < 4; ++s) {
        const glm::vec2 p(x + 0.25f + 0.5f * (s % 2), y + 0.25f + 0.5f * (s / 2));
        const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
        if (w0 >= 0 && w1 >= 0 && w2 >= 0) ++inside;
      }
      if (inside) blend(x, y, color.withAlpha(color.a * inside / 4.0f));
    }
}

void Bitmap::draw(const Bitmap& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j)
    for (int i = 0; i < src.width(); ++i)
      blend(x + i, y + j, src.at(i, j));
}

std::shared_ptr<Bitmap> Bitmap::loadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::error("image not readable: ", path, ": ", IMG_GetError());
    return nullptr;
  }
  // This packed format has red in the low byte, as pack does, so rows can be copied as they are.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto bmp = std::make_shared<Bitmap>(rgba->w, rgba->h);
  auto& px = bmp->mutablePixels();
  // Copied row by row because a surface's pitch may be larger than width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&px[static_cast<std::size_t>(y) * rgba->w],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return bmp;
}

bool Bitmap::savePng(const std::string& path) const {
  // The surface borrows the pixels without copying them, and freeing it leaves them alone. The
  // const_cast is there for SDL's signature; saving only reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                                      height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Log::error("could not write ", path, ": ", IMG_GetError());
  return ok;
}

}  // namespace engine
