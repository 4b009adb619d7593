#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One tutorial message: its number and text.
class TutorialData {
 public:
  /// From the fields of a "tutorialData" row (columns 0 and 1).
  explicit TutorialData(const std::vector<std::string>& fields);
  int32_t index() const { return index_; }
  const std::string& tutotialText() const { return tutotialText_; }

 private:
  int32_t index_ = 0;
  std::string tutotialText_;
};
