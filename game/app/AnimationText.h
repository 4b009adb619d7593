#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

/// Animations of the UI text on the same object: a number counting to a value, and a fade that
/// swaps the text. A new animation stops the one running.
class AnimationText : public engine::Component {
  ENGINE_COMPONENT(AnimationText)

 public:
  engine::Ref<engine::Text> text;

  /// Counts the shown whole number to `to` over `duration` seconds (out-quad), padded with zeros
  /// to `keta` digits.
  void startCountAnimation(std::int64_t to, float duration, int keta);
  /// Counts the shown number to `to`, shown with `keta` decimals.
  void startCountAnimation(double to, float duration, int keta);
  /// Fades the text out over half the duration, shows `to`, fades it back in.
  void StartFadeAnimation(const std::string& to, float duration);

  /// The zeros that pad `to` to `keta` digits.
  static std::string zeroFill(std::int64_t to, int keta);
  /// A number in fixed-point form with `keta` decimals.
  static std::string fixed(double value, int keta);

  void remapRefs(const engine::CloneMap& map) override { map.remap(text); }

 protected:
  void onCreate() override;

 private:
  /// The number the text shows now (0, logged, when it shows none).
  double shownNumber() const;
  void stopRunning();

  engine::TweenHandle running_;
};
