#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A UI image: a sprite (or a plain colour when none), optionally filled horizontally from the left.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  Image() : Graphic(Kind::Image) {}
  const Sprite* sprite() const { return sprite_; }
  void setSprite(const Sprite* s) { sprite_ = s; }
  /// Sizes the rectangle to the sprite's native size (stage units).
  void setNativeSize();
  /// Horizontal fill from the left, 0..1 (used when fill is on).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float f);
  bool filled() const { return filled_; }
  void setFilled(bool on) { filled_ = on; }
  /// Keeps the sprite's aspect inside the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

 private:
  const Sprite* sprite_ = nullptr;
  float fillAmount_ = 1;
  bool filled_ = false;
  bool preserveAspect_ = false;
};

}  // namespace engine
