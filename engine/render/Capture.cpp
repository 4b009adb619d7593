/*
 * Turns rendered frames into bitmaps, cuts and resizes them, and passes them on as PNG files or
 * sprites. The screen functions draw a fresh frame before reading it back, and need an open
 * renderer. Cutting and scaling work directly on packed pixel words and return new bitmaps, with
 * an empty one standing for no result. File writing goes through a temporary file and holds the
 * shared SDL surface lock only while SDL is in use.
 */
#include "engine/render/Capture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/assets/Sprite.h"
#include "engine/core/World.h"
#include "engine/render/RenderImpl.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Bitmap Capture::screen(World& world) {
  auto* render = world.findModule<RenderSystem>();
  if (!render || !render->isOpen()) return Bitmap();
  render->render();
  return render->capture();
}

// On a screen 1000 high, a block at y 100 with height 200 starts at row 1000 - 100 - 200 = 700 of
// the read-back.
Bitmap Capture::screen(World& world, PixelBlock block) {
  auto* render = world.findModule<RenderSystem>();
  if (!render || !render->isOpen()) return Bitmap();
  render->render();
  // The block's y counts from the bottom, the read-back's rows from the top.
  return render->capture(block.x, world.screen().height - block.y - block.height, block.width, block.height);
}

Bitmap Capture::copyBlock(const Bitmap& src, PixelBlock block) {
  // Rows of a bitmap count from the top: the block's bottom row y is row height - y - 1.
  const int left = std::clamp(block.x, 0, src.width());
  // Both edges are clamped separately, so a block hanging outside is cut, not shifted: x -5 with
  // width 8 keeps columns 0 to 2.
  const int right = std::clamp(block.x + std::max(0, block.width), 0, src.width());
  const int bottom = std::clamp(block.y, 0, src.height());
  const int top = std::clamp(block.y + std::max(0, block.height), 0, src.height());
  const int w = right - left, h = top - bottom;
  if (w <= 0 || h <= 0) return Bitmap();
  Bitmap out(w, h);
  // The block's top edge becomes the first row copied. In a source 10 high, y 7 with height 5 is
  // cut to 7..10, so rows 0 to 2 are taken.
  const int firstRow = src.height() - top;
  const auto& in = src.pixels();
  auto& dst = out.mutablePixels();
  for (int r = 0; r < h; ++r)
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(firstRow + r) * src.width() + left, w,
                dst.begin() + static_cast<std::ptrdiff_t>(r) * w);
  return out;
}

namespace {

// Two colour channels of a pixel word at a time: the even bytes (R, B) and the odd ones (G, A),
// each in a 16-bit lane, blended with weights out of 128 so no lane overflows.
inline std::uint32_t lerpPacked(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t iw = 128 - w;
  // A lane holds at most 255 * 128 = 32640. The final mask removes fraction bits that the shift
  // pushes down from the upper lane. Values 100 and 200 at weight 32 give (9600 + 6400) / 128 =
  // 125; weight 0 returns a unchanged.
  const std::uint32_t even = (((a & 0x00ff00ffu) * iw + (b & 0x00ff00ffu) * w) >> 7) & 0x00ff00ffu;
  const std::uint32_t odd = ((((a >> 8) & 0x00ff00ffu) * iw + ((b >> 8) & 0x00ff00ffu) * w) >> 7) & 0x00ff00ffu;
  return even | (odd << 8);
}

struct Tap {
  int i0, i1;
  std::uint32_t w;  // weight of i1, out of 128
};

// Where each target pixel's centre falls in the source, with its two neighbours.
std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> out(static_cast<std::size_t>(to));
  const float step = static_cast<float>(from) / to;
  for (int i = 0; i < to; ++i) {
    // Halving 4 pixels to 2 gives positions 0.5 and 2.5, each an even mix of two neighbours. When
    // enlarging, the first position can fall below 0 and is held at the edge; at the far edge both
    // neighbours are the last pixel, so the weight no longer matters.
    const float f = std::max(0.0f, (i + 0.5f) * step - 0.5f);
    const int i0 = std::min(static_cast<int>(f), from - 1);
    out[static_cast<std::size_t>(i)] = {i0, std::min(i0 + 1, from - 1),
                                        static_cast<std::uint32_t>((f - static_cast<float>(i0)) * 128)};
  }
  return out;
}

}  // namespace

Bitmap Capture::scaled(const Bitmap& src, int width, int height) {
  if (width <= 0 || height <= 0 || src.width() <= 0 || src.height() <= 0) return Bitmap();
  if (width == src.width() && height == src.height()) return src;
  Bitmap out(width, height);
  const auto& in = src.pixels();
  auto& dst = out.mutablePixels();
  const std::vector<Tap> xs = taps(src.width(), width), ys = taps(src.height(), height);
  // Each source row is blended across once, when first needed (rows are visited in order).
  std::vector<std::uint32_t> rowA(static_cast<std::size_t>(width)), rowB(rowA.size());
  // Which source rows the two buffers hold; -1 matches none, so the first pass fills both.
  int rowAIs = -1, rowBIs = -1;
  auto across = [&](int y, std::vector<std::uint32_t>& row) {
    const std::uint32_t* line = &in[static_cast<std::size_t>(y) * src.width()];
    for (int x = 0; x < width; ++x) {
      const Tap& t = xs[static_cast<std::size_t>(x)];
      row[static_cast<std::size_t>(x)] = lerpPacked(line[t.i0], line[t.i1], t.w);
    }
  };
  for (int y = 0; y < height; ++y) {
    const Tap& t = ys[static_cast<std::size_t>(y)];
    if (rowAIs != t.i0) {
      // Moving down one source row makes the old lower row the new upper one, so the buffers are
      // swapped instead of blending it again. The indices must be swapped along with them, or the
      // next check would trust the wrong contents.
      if (rowBIs == t.i0) {
        std::swap(rowA, rowB);
        std::swap(rowAIs, rowBIs);
      } else {
        across(t.i0, rowA);
        rowAIs = t.i0;
      }
    }
    if (rowBIs != t.i1) {
      across(t.i1, rowB);
      rowBIs = t.i1;
    }
    std::uint32_t* target = &dst[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x)
      target[x] = lerpPacked(rowA[static_cast<std::size_t>(x)], rowB[static_cast<std::size_t>(x)], t.w);
  }
  return out;
}

bool Capture::writePng(const Bitmap& bitmap, const std::string& path, std::string& error) {
  if (bitmap.width() <= 0 || bitmap.height() <= 0) {
    error = "empty picture";
    return false;
  }
  // Beside the target, so the rename stays within one directory and replaces the old file in one
  // step.
  const std::string temp = path + ".part";
  // Held from creating the surface to freeing it, then released before the file is moved, so other
  // users of SDL surfaces do not wait for that.
  std::unique_lock lock(sdlSurfaceMutex());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels().data()), bitmap.width(),
                                         bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error = "no surface";
    return false;
  }
  const bool written = IMG_SavePNG(surface, temp.c_str()) == 0;
  SDL_FreeSurface(surface);
  lock.unlock();
  std::error_code ec;
  if (!written) {
    error = "the picture could not be encoded or written";
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken before the clean-up below, which overwrites ec.
    error = "the picture could not be moved into place: " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::shared_ptr<Sprite> Capture::sprite(std::shared_ptr<const Bitmap> bitmap, glm::vec2 size, glm::vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = "capture";
  // A null bitmap gives a sprite of 0 by 0 pixels. The size is read before the pointer is moved
  // into the sprite, after which bitmap is null.
  s->width = bitmap ? bitmap->width() : 0;
  s->height = bitmap ? bitmap->height() : 0;
  s->bitmap = std::move(bitmap);
  s->size = size;
  s->pivot = pivot;
  return s;
}

}  // namespace engine
