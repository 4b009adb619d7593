#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One header tip: its number and text.
class TsuuchiData {
 public:
  /// From the fields of a "tsuuchiData" row (columns 0 and 1).
  explicit TsuuchiData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& tsuuchi() const { return tsuuchi_; }

 private:
  int32_t index_ = 0;
  std::string tsuuchi_;
};
