/*
 * Keeps an atlas's sprites in a map by name and puts off drawing vector sprites until their
 * picture is wanted. Both kinds go through the full add, which resets the entry; addVector then
 * stores the SVG text, and pixels() turns it into a bitmap and drops it.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/SpriteCheck.h"
#include "engine/assets/VectorImage.h"
#include "engine/core/Log.h"

namespace engine {

const Bitmap* Sprite::pixels() const {
  if (!pendingSvg.empty()) {
    std::string error;
    std::shared_ptr<Bitmap> drawn = vector_image::rasterise(pendingSvg, width, height, &error);
    if (!drawn) {
      Log::error("sprite source ", source, " does not parse: ", error);
      drawn = vector_image::missingMark(width, height);
    }
    // A failed parse also ends here with the mark as bitmap, so the error is logged once and not
    // on each call.
    bitmap = std::move(drawn);
    pendingSvg.clear();
    pendingSvg.shrink_to_fit();
  }
  return bitmap.get();
}

const Sprite* SpriteAtlas::find(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  const Sprite* found = it == sprites_.end() ? nullptr : it->second.get();
  SpriteCheck::noteRequest(name_, sprite, found && !found->source.empty());
  return found;
}

const Sprite* SpriteAtlas::add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap) {
  // Measured before the move below empties the pointer.
  const glm::vec2 size = bitmap ? glm::vec2(bitmap->width(), bitmap->height()) : glm::vec2(0, 0);
  return add(sprite, std::move(bitmap), size, "");
}

const Sprite* SpriteAtlas::add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap, glm::vec2 size,
                               const std::string& source, glm::vec4 border) {
  auto& slot = sprites_[sprite];
  if (!slot) slot = std::make_shared<Sprite>();
  Sprite& s = *slot;
  s.name = sprite;
  s.x = s.y = 0;
  s.width = bitmap ? bitmap->width() : 0;
  s.height = bitmap ? bitmap->height() : 0;
  s.bitmap = std::move(bitmap);
  // A document left from an earlier addVector would otherwise replace the new bitmap at the next
  // pixels().
  s.pendingSvg.clear();
  s.size = size;
  s.source = source;
  s.border = border;
  return &s;
}

const Sprite* SpriteAtlas::addVector(const std::string& sprite, std::string svg, glm::ivec2 pixels,
                                     glm::vec2 size, const std::string& source, glm::vec4 border) {
  // The cast is valid because add returns a Sprite the map holds as non-const. It zeroes the area
  // and clears pendingSvg, so both are set after it.
  Sprite& s = const_cast<Sprite&>(*add(sprite, nullptr, size, source, border));
  s.width = pixels.x;
  s.height = pixels.y;
  s.pendingSvg = std::move(svg);
  return &s;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [n, s] : sprites_)
    out.push_back(n);
  return out;
}

}  // namespace engine
