#pragma once

// Private to the render module: images laid straight into the software renderer's screen,
// blended exactly as SDL's own blitter blends them, but only where they have ink.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct InkPlacement;

/// An ARGB8888 image kept for blending in software: per row, the runs that hold any ink and their
/// pixels, so the blend never walks (or keeps) the empty parts.
class InkImage {
 public:
  InkImage() = default;
  /// Copies `pixels` (ARGB8888, `pitch` bytes a row) and finds its inked runs; an image wider or
  /// taller than 65,535 pixels is left empty.
  InkImage(const std::uint32_t* pixels, int width, int height, int pitch);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return spans_.empty(); }

 private:
  friend void blendInOrder(SDL_Surface& dst, const InkPlacement* placements, std::size_t count);
  friend bool inkBlendMatchesSdl();
  using RunBlend = void (*)(const std::uint32_t* ink, std::uint32_t* screen, int count);
  static void sweep(RunBlend run, SDL_Surface& dst, const InkPlacement* placements, std::size_t count);
  struct Span {
    std::uint32_t offset;      // of its first pixel in pixels_
    std::uint16_t x, count;    // pixels [x, x + count) of its row
  };
  // Row `row` of the image at column x, its columns cut to [x0, x1) of the screen.
  void blendRow(RunBlend run, std::uint8_t* screenRow, int x, int row, int x0, int x1) const;

  std::vector<std::uint32_t> pixels_;    // the runs' pixels, one run after another, premultiplied
  std::vector<Span> spans_;
  std::vector<std::uint32_t> rowSpans_;  // the spans of row r are [rowSpans_[r], rowSpans_[r + 1])
  int width_ = 0, height_ = 0;
};

/// An image to lay over the screen with its top-left corner at (x, y), inside `clip` (clipped to
/// the surface too).
struct InkPlacement {
  const InkImage* image = nullptr;
  int x = 0, y = 0;
  SDL_Rect clip{};
};

/// Lays the images over `dst` (an XRGB8888 surface) one after another: pixels of alpha 0 leave the
/// screen, alpha 255 replace it, the others blend as SDL's blitter blends a per-pixel-alpha image
/// over this format (the surface's unused byte is left meaningless). The screen is swept once row by
/// row (each row takes the images that cross it in their order), so its memory streams.
void blendInOrder(SDL_Surface& dst, const InkPlacement* placements, std::size_t count);

/// True when blendInOrder draws exactly the colours that SDL's own blit of an ARGB8888 image
/// with blending draws over an XRGB8888 surface here (every alpha and a spread of colours checked).
bool inkBlendMatchesSdl();

}  // namespace engine
