#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

class World;
struct Sprite;

/// A block of pixels whose y counts upward from the bottom row, as stage positions do.
struct PixelBlock {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelBlock&) const = default;
};

/// Screen captures for sharing: the world and every canvas drawn offscreen at screen size and
/// read back, blocks copied out of them, scaled copies and sprites made from the result.
class Capture {
 public:
  /// Draws the current frame (world and canvases) and reads it back at screen size; nothing is
  /// presented. An empty bitmap when no renderer is open.
  static Bitmap screen(World& world);
  /// The same, reading back only one block of the screen (a photo's rows): what copyBlock would
  /// cut from the whole picture, without reading the rest.
  static Bitmap screen(World& world, PixelBlock block);
  /// The pixels of a block of src (y upward), clamped inside src; empty when nothing is left.
  static Bitmap copyBlock(const Bitmap& src, PixelBlock block);
  /// A copy scaled to width x height, sampled bilinearly at the centre of each target pixel.
  static Bitmap scaled(const Bitmap& src, int width, int height);
  /// Encodes the bitmap as PNG into a temporary file beside path and moves it over path, so path
  /// holds either the old file or the whole new one. Safe on any thread (it logs nothing); false,
  /// with the reason in error, when it cannot.
  static bool writePng(const Bitmap& bitmap, const std::string& path, std::string& error);
  /// A sprite showing the whole bitmap at a stage size, with its pivot (0, 0 is the bottom left).
  static std::shared_ptr<Sprite> sprite(std::shared_ptr<const Bitmap> bitmap, glm::vec2 size,
                                        glm::vec2 pivot = {0, 0});
};

}  // namespace engine
