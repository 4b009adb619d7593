#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

/// Stand-in of the analytics SDK: design events by name are logged and kept in order, so tests can
/// read what was sent. Nothing leaves the machine.
class Analytics : public WorldModule {
 public:
  explicit Analytics(World&) {}

  /// Starts the SDK (the stand-in only records it).
  void initialize();
  bool initialized() const { return initialized_; }
  /// Sends one design event; the empty name sends nothing.
  void customEvent(const std::string& eventName);
  /// The names sent so far, oldest first.
  const std::vector<std::string>& sentEvents() const { return sent_; }

 private:
  std::vector<std::string> sent_;
  bool initialized_ = false;
};

}  // namespace engine
