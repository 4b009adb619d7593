#pragma once

#include <string>

namespace engine {
struct Sprite;
class SpriteAtlas;
}  // namespace engine

/// Placeholder art of the title scene and its popups, drawn from simple shapes once per run.
class TitleArt {
 public:
  /// A sprite of the title's own art: "seabed", "logoPlate", "train", "bubble", "pill",
  /// "pillGreen", "pillOrange", "frame", "okButton", "dim", "share5"; nullptr for other names.
  static const engine::Sprite* sprite(const std::string& name);
  /// Adds the graphics-quality buttons ("画質設定_…ボタンa" and "b") to the footer atlas.
  static void fillFooterAtlas(engine::SpriteAtlas& atlas);
};
