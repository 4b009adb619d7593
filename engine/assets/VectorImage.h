#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// SVG sources rasterised by SDL_image (its built-in rasteriser: paths, fills, strokes, linear and
/// radial gradients, opacity and transforms; no text, filters, masks, clip paths or <use>).
namespace vector_image {

/// The largest side a rasterised sprite may have, in pixels.
constexpr int kMaxPixels = 4096;

/// The document's size in its own units (the root's width and height, else its viewBox), which a
/// sprite takes as its stage size; nullopt when the text has no usable root element.
std::optional<glm::vec2> documentSize(std::string_view svg);

/// The nine-part border of the root's `data-border` ("top right bottom left" or one number for all,
/// stage units) as left, bottom, right, top; zero when absent or malformed.
glm::vec4 documentBorder(std::string_view svg);

/// How many times denser than its stage size the root's `data-raster` asks the sprite to be drawn
/// (a small sprite also shown much larger than its native size stays sharp there): 1 to 8, and 1
/// when absent or malformed.
float documentRasterScale(std::string_view svg);

/// "" when the text is a well-formed document with an <svg> root, else what is wrong (the rasteriser
/// itself draws whatever it understands of a broken file).
std::string checkWellFormed(std::string_view svg);

/// The pixel size a stage size is drawn at under a pixel scale (each side at least 1, at most
/// kMaxPixels).
glm::ivec2 pixelSize(glm::vec2 stageSize, float pixelScale);

/// The document drawn to exactly width x height pixels; nullptr with `error` set when it does not
/// parse.
std::shared_ptr<Bitmap> rasterise(std::string_view svg, int width, int height, std::string* error = nullptr);

/// The picture shown for a sprite whose source cannot be read: a magenta and black checker with a
/// cross, so it is seen at once.
std::shared_ptr<Bitmap> missingMark(int width, int height);

}  // namespace vector_image
}  // namespace engine
