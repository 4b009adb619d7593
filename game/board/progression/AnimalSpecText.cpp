/*
 * Turns an animal's effect value at a level into a coloured line of text. The kind decides both
 * the wording and how the number is read: as a multiplier, as seconds turned into minutes, or as
 * plain seconds.
 */
#include "board/progression/AnimalSpecText.h"

#include <cmath>

#include "data/AnimalData.h"

namespace {

// Rounded half away from zero, in single precision.
int32_t roundHalfAway(float v) {
  return static_cast<int32_t>(std::round(v));
}

}  // namespace

std::string animalSpecText(const AnimalData& animal, int32_t level) {
  const float v = animal.getSpec(level);
  // The value is a multiplier: 1.2 becomes 120, then a gain of 20. Rounding keeps a product just
  // under a whole number from losing a percent.
  const auto percent = [v] {
    const float hundredfold = v * 100.0f;
    return roundHalfAway(hundredfold) - 100;
  };
  using K = AnimalData::SpecType;
  switch (animal.specType()) {
    case K::SeisanryouUp:
      return "全ての駅の収益\n<color=#CA3054>" + std::to_string(percent()) + "%アップ</color>";
    case K::ChudanTimeMaxUp: {
      // The value is in seconds: 600 gives 10 minutes.
      const float minutes = v / 60.0f;
      return "放置最大時間\n<color=#CA3054>" + std::to_string(roundHalfAway(minutes)) + "分アップ</color>";
    }
    case K::Skill1SpecUp:
      // The seconds are cut to a whole number, not rounded.
      return "スキル夕焼けの海の\n効果時間<color=#CA3054>" + std::to_string(static_cast<int32_t>(v)) +
             "秒アップ</color>";
    case K::Skill2SpecUp:
      return "スキル黄金のクジラの\n入手金額<color=#CA3054>" + std::to_string(percent()) + "%アップ</color>";
    case K::Skill3SpecUp:
      return "スキル海底の花火の\n効果時間<color=#CA3054>" + std::to_string(static_cast<int32_t>(v)) +
             "秒アップ</color>";
    default:
      return {};
  }
}
