#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Pictures and texts of the depot's screens. Pictures come by name from the high-resolution UI
/// atlas; a name the atlas lacks leaves the picture as it was (and is logged once by the atlas).
struct DepotArt {
  static void setImage(engine::Image* image, const std::string& name);
  static void setImage(const engine::Ref<engine::Image>& image, const std::string& name) {
    setImage(image.get(), name);
  }
  /// The picture an image shows now ("" for none).
  static std::string spriteName(const engine::Image* image);
  static void setText(const engine::Ref<engine::Text>& text, const std::string& s);
  template <class T>
  static void show(const engine::Ref<T>& view, bool on) {
    if (T* v = view.get()) v->gameObject().setActive(on);
  }
  static void show(const engine::Ref<engine::GameObject>& view, bool on) {
    if (engine::GameObject* v = view.get()) v->setActive(on);
  }
  /// The clickable state of a button image.
  static void enable(const engine::Ref<engine::Image>& button, bool on);
  static bool enabled(const engine::Ref<engine::Image>& button);
  /// The level of part n (0..3) from the game state.
  static int32_t partsLevel(int32_t n);
  /// The picture of a level: 0 the greyed base, 1 the base, 2 variant B, 3 variant C ("" otherwise).
  static std::string levelPicture(int32_t n, int32_t level);
  /// "パーツのアイコン" + n + suffix ("a" owned, "b" greyed).
  static std::string baseIcon(int32_t n, const char* suffix);
  /// The effect of any maintained level.
  static const char* const KOUKA_TEXT;
  static const char* const MISEIBI_TEXT;
};
