#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One train part's master row: number, name, description and the name written on two lines.
class TrainPartsData {
 public:
  /// From the fields of a "trainPartsData" row (columns 0 to 3).
  explicit TrainPartsData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& setsumei() const { return setsumei_; }
  const std::string& kaigyouName() const { return kaigyouName_; }

  /// Income multiplier of a part at this level: 1.5 to the power of the level, 1 at level 0 or below.
  double getSpec(int32_t level) const;

 private:
  int32_t index_ = 0;
  std::string name_;
  std::string setsumei_;
  std::string kaigyouName_;
};
