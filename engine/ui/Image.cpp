/*
 * Sizes an image's rectangle from its sprite and keeps the fill fraction within 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setNativeSize() {
  RectTransform* r = gameObject().rectTransform();
  // Without a rectangle or a sprite the size stays as it was.
  if (!r || !sprite_) return;
  r->setSize(sprite_->size);
}

void Image::setFillAmount(float f) {
  fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine
