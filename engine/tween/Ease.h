#pragma once

namespace engine {

/// Easing curves; each maps progress 0..1 to eased progress.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

/// The ease a new value tween gets unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for t in [0, 1].
float evaluateEase(Ease ease, float t);

}  // namespace engine
