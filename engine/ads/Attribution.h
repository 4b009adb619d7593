#pragma once

#include "engine/core/World.h"

namespace engine {

/// Stand-in of the attribution SDK: an instance made with an API key, then connected. It only
/// records the calls (the key's presence, never the key itself). Nothing leaves the machine.
class Attribution : public WorldModule {
 public:
  explicit Attribution(World&) {}

  /// Makes the instance; an empty key is refused (false) and nothing starts.
  bool start(const std::string& apiKey);
  /// Connects a started instance; false when none was made.
  bool connect();
  bool started() const { return started_; }
  bool connected() const { return connected_; }

 private:
  bool started_ = false;
  bool connected_ = false;
};

}  // namespace engine
