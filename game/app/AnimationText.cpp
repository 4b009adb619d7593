/*
 * Animates a single Text, either counting the number it shows towards a target or fading its
 * string out and a new one in. Each start first kills the animation held in running_ and then
 * stores its own there, so two animations do not write the text at once. A count begins from
 * whatever number is on screen at that moment.
 */
#include "app/AnimationText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void AnimationText::onCreate() {
  text = engine::Ref<engine::Text>(gameObject().getComponent<engine::Text>());
}

std::string AnimationText::zeroFill(std::int64_t to, int keta) {
  std::string fill;
  std::int64_t power = 10;
  // Adds a zero for each power of ten above the value: 42 with keta 5 gives 000, which makes
  // 00042.
  for (int digits = 1; digits < keta; ++digits) {
    if (power > to) fill += "0";
    // The next multiplication would overflow 64 bits.
    if (power > INT64_MAX / 10) break;
    power *= 10;
  }
  return fill;
}

std::string AnimationText::fixed(double value, int keta) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", keta < 0 ? 0 : keta, value);
  return buf;
}

double AnimationText::shownNumber() const {
  const std::string& s = text->text();
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be one finite number. 00042 reads as 42, but 1,234 stops at the comma and
  // counts as 0 with a warning.
  if (s.empty() || end == s.c_str() || *end != '\0' || !std::isfinite(v)) {
    engine::Log::warning("AnimationText: 数値ではありません: ", s);
    return 0;
  }
  return v;
}

void AnimationText::stopRunning() {
  if (running_) running_->kill();
  running_.reset();
}

void AnimationText::startCountAnimation(std::int64_t to, float duration, int keta) {
  if (!text) return;
  stopRunning();
  const std::string fill = zeroFill(to, keta);
  const auto from = static_cast<std::int64_t>(shownNumber());
  text->setText(fill + std::to_string(from));
  engine::Ref<engine::Text> field = text;
  auto tween = engine::tweens::value(
      world(), 0, 1, duration,
      [field, fill, from, to](float p) {
        // Worked out in double because the difference of two 64-bit integers could overflow.
        const double v =
            static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * p;
        if (field) field->setText(fill + std::to_string(static_cast<std::int64_t>(std::llround(v))));
      },
      this);
  tween->setEase(engine::Ease::OutQuad);
  // Writes the exact target at the end, since a double cannot hold every integer above 2^53.
  tween->onComplete([field, fill, to] {
    if (field) field->setText(fill + std::to_string(to));
  });
  running_ = tween;
}

void AnimationText::startCountAnimation(double to, float duration, int keta) {
  if (!text) return;
  stopRunning();
  const double from = shownNumber();
  text->setText(fixed(from, keta));
  engine::Ref<engine::Text> field = text;
  auto tween = engine::tweens::value(
      world(), 0, 1, duration,
      [field, from, to, keta](float p) {
        if (field) field->setText(fixed(from + (to - from) * p, keta));
      },
      this);
  tween->setEase(engine::Ease::OutQuad);
  tween->onComplete([field, to, keta] {
    if (field) field->setText(fixed(to, keta));
  });
  running_ = tween;
}

void AnimationText::StartFadeAnimation(const std::string& to, float duration) {
  if (!text) return;
  stopRunning();
  engine::Ref<engine::Text> field = text;
  auto seq = engine::tweens::sequence(world(), this);
  // Each fade takes half the time and the string is swapped between them, while it is invisible:
  // 0.6 seconds gives 0.3 out and 0.3 in.
  seq->append(engine::tweens::fade(*text, 0, duration * 0.5f));
  seq->appendCallback([field, to] {
    if (field) field->setText(to);
  });
  seq->append(engine::tweens::fade(*text, 1, duration * 0.5f));
  running_ = seq;
}
