#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace tweens {

/// Opacity of a canvas group.
FloatTween fade(CanvasGroup& group, float to, float duration);
/// Alpha of an image's or text's colour.
FloatTween fade(Graphic& graphic, float to, float duration);
/// Anchored position of a UI rectangle.
Vec2Tween anchorPos(RectTransform& rect, glm::vec2 to, float duration);
FloatTween anchorPosX(RectTransform& rect, float to, float duration);
FloatTween anchorPosY(RectTransform& rect, float to, float duration);

}  // namespace tweens
}  // namespace engine
