#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Pictures and captions of the station screens. Images are taken by name from the high-resolution
/// UI atlas; a button's caption is a text child "label" over its art (captions are never baked into
/// the art), set with the picture.
struct StationArt {
  /// Shows the sprite `name` on the image (white tint), its caption on a "label" child when the name
  /// has one, and the sprite's own size when `nativeSize`. A name the atlas lacks leaves the picture.
  static void setImage(engine::Image* image, const std::string& name, bool nativeSize = false);
  static void setImage(const engine::Ref<engine::Image>& image, const std::string& name,
                       bool nativeSize = false) {
    setImage(image.get(), name, nativeSize);
  }
  /// The caption drawn over a button picture ("" for pictures without one).
  static std::string caption(const std::string& spriteName);
  /// The picture an image shows now ("" for none).
  static std::string spriteName(const engine::Image* image);
  /// Shows or hides an object (null is passed over).
  template <class T>
  static void show(const engine::Ref<T>& view, bool on) {
    if (T* v = view.get()) v->gameObject().setActive(on);
  }
  static void show(const engine::Ref<engine::GameObject>& view, bool on) {
    if (engine::GameObject* v = view.get()) v->setActive(on);
  }
  static void setText(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (engine::Text* t = text.get()) t->setText(s);
  }
  /// The clickable state of a button image (MyClickManager::SetMouseEnable).
  static void enable(const engine::Ref<engine::Image>& button, bool on);
  static bool enabled(const engine::Ref<engine::Image>& button);

  /// The level-up flash: hides every picture, shows picture `frame` and advances it, one a frame,
  /// until all have been shown, then hides them. `running` is true while it runs (also when its
  /// owner is hidden mid-way, which stops it). Run by the owner of the three, which outlive it.
  static engine::Routine flash(std::vector<engine::Ref<engine::Image>>& images, int32_t& frame, bool& running);
};
