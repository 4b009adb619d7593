#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// A named area of a bitmap. `size` (stage units) is what "native size" means for an image; a
/// vector sprite's bitmap is rasterised at `size` times the pixel scale, so its area is larger.
struct Sprite {
  std::string name;
  /// The picture; a vector sprite's is drawn from its source the first time `pixels` is asked.
  mutable std::shared_ptr<const Bitmap> bitmap;
  int x = 0, y = 0, width = 0, height = 0;  ///< area in the bitmap, pixels, row 0 at the top
  glm::vec2 size{0, 0};                     ///< native size, stage units
  glm::vec2 pivot{0.5f, 0.5f};
  /// Left, bottom, right and top borders in stage units: a sprite with one is drawn in nine parts,
  /// its corners kept at their native size when an image is sized otherwise.
  glm::vec4 border{0, 0, 0, 0};
  bool sliced() const { return border.x + border.y + border.z + border.w > 0; }
  std::string source;  ///< the vector source file ("" for a bitmap made by code or a PNG)
  /// The document of a vector sprite not drawn yet (width x height pixels); empty once drawn.
  mutable std::string pendingSvg;

  /// The picture, rasterising a pending vector source now (a source the rasteriser refuses shows
  /// the missing-sprite mark and logs the file); nullptr for a sprite without one.
  const Bitmap* pixels() const;
};

/// Sprites looked up by name: vector sources rasterised at the pixel scale, PNG files (one pixel a
/// stage unit) or bitmaps made by code. A sprite keeps its address for the atlas's life: a new
/// picture under the same name (a rescale) replaces its bitmap in place.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// The sprite, or nullptr (callers skip the sprite change then). Every request is noted for the
  /// sprite-source check (SpriteCheck.h).
  const Sprite* find(const std::string& sprite) const;
  /// Adds a whole bitmap as a sprite, one pixel a stage unit.
  const Sprite* add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap);
  /// Adds a whole bitmap shown at a stage size, drawn from a source file.
  const Sprite* add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap, glm::vec2 size,
                    const std::string& source, glm::vec4 border = glm::vec4(0));
  /// Adds a vector sprite drawn to width x height pixels on first use, shown at a stage size.
  const Sprite* addVector(const std::string& sprite, std::string svg, glm::ivec2 pixels, glm::vec2 size,
                          const std::string& source, glm::vec4 border = glm::vec4(0));
  std::vector<std::string> names() const;
  std::size_t size() const { return sprites_.size(); }
  /// The pixel scale the vector sprites were rasterised at.
  float pixelScale() const { return pixelScale_; }
  void setPixelScale(float scale) { pixelScale_ = scale; }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  float pixelScale_ = 1;
};

}  // namespace engine
