#include "engine/assets/Sprite.h"

namespace engine {

const Sprite* SpriteAtlas::find(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite* SpriteAtlas::add(const std::string& sprite, std::shared_ptr<const Bitmap> bitmap) {
  auto s = std::make_shared<Sprite>();
  s->name = sprite;
  s->width = bitmap ? bitmap->width() : 0;
  s->height = bitmap ? bitmap->height() : 0;
  s->bitmap = std::move(bitmap);
  const Sprite* raw = s.get();
  sprites_[sprite] = std::move(s);
  return raw;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [n, s] : sprites_)
    out.push_back(n);
  return out;
}

}  // namespace engine
