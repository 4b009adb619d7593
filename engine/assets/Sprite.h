#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace engine {

/// A named area of a bitmap; its pixel size is what "native size" means for an image.
struct Sprite {
  std::string name;
  std::shared_ptr<const Bitmap> bitmap;
  int x = 0, y = 0, width = 0, height = 0;  ///< area in the bitmap, pixels, row 0 at the top
  glm::vec2 pivot{0.5f, 0.5f};
};

/// Sprites looked up by name. Loaded from a folder of PNG files (one sprite each) or filled by code.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  /// The sprite, or nullptr (callers skip the sprite change then).
  const Sprite* find(const std::string& sprite) const;
  /// Adds a whole bitmap as a sprite.
  const Sprite* add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap);
  std::vector<std::string> names() const;
  std::size_t size() const { return sprites_.size(); }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
