#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One goal's master row: number, name and the target count of each of its ten stars.
class MokuhyouData {
 public:
  /// From the fields of a "mokuhyouData" row (columns 0 to 11).
  explicit MokuhyouData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  /// Entry n is the target of the (n + 1)-th star.
  const std::vector<int32_t>& mokuhyou() const { return mokuhyou_; }

  /// The target of the next star for a goal holding this many stars; star counts outside 0 to 9
  /// read the nearest of the ten targets.
  int32_t getMokuhyou(int32_t mokuhyouTasseiStarNum) const;

 private:
  int32_t index_ = 0;
  std::string name_;
  std::vector<int32_t> mokuhyou_;
};
