#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Something a canvas draws in a UI rectangle (an image or a text). Colours multiply with the
/// tint of a control that targets it and with the alpha of canvas groups above it.
class Graphic : public Component {
 public:
  /// Which graphic this is: the renderer draws each kind its own way.
  enum class Kind { Image, Text, HoleOverlay };
  Kind kind() const { return kind_; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  void setAlpha(float a) { color_.a = a; }
  /// Whether hit tests see this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  /// The tint a control applies (white when none); multiplied into the drawn colour.
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }

 protected:
  explicit Graphic(Kind kind) : kind_(kind) {}

  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
  bool raycastTarget_ = true;

 private:
  Kind kind_;
};

}  // namespace engine
