#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One sea animal's master row: number, name and the kind of its effect.
class AnimalData {
 public:
  /// What befriending the animal improves.
  enum class SpecType : int32_t {
    None = 0,
    SeisanryouUp = 1,     ///< income multiplier
    ChudanTimeMaxUp = 2,  ///< longer credited absence, seconds
    Skill1SpecUp = 3,
    Skill2SpecUp = 4,
    Skill3SpecUp = 5,
  };

  /// From the fields of an "animalData" row (columns 0 to 2).
  explicit AnimalData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  SpecType specType() const { return specType_; }

  /// The effect value at friendship level 1 to 3 (single precision); 0 for other levels and kinds.
  float getSpec(int32_t level) const;

 private:
  int32_t index_ = 0;
  std::string name_;
  SpecType specType_ = SpecType::None;
};
