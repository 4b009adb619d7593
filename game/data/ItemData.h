#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One item's master row: number, name and description. The descriptions of the obstacle items
/// 201 to 206 hold how many stations the station list shows while that obstacle is next.
class ItemData {
 public:
  /// From the fields of an "itemData" row (columns 0 to 2).
  explicit ItemData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& setsumei() const { return setsumei_; }
  /// The description read as a whole decimal number (the obstacles' station counts); -1 when it
  /// does not start with one.
  int32_t setsumeiNumber() const;

 private:
  int32_t index_ = 0;
  std::string name_;
  std::string setsumei_;
};
